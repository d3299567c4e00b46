#include "numora/analysis/BacktestWinnings.h"

#include "numora/draws/DayCount.h"
#include "support/SecondDrawFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

using numora::BacktestWinnings;
using numora::DayCount;
using numora::DrawPayouts;
using numora::PayoutTable;
using numora::TTippSchein;

namespace {

// The second draw of 19.08.2026 where `withSecond`, but nobody had 5 right
// (no amount), on `day`.
DrawPayouts payoutsOf(int day, bool withSecond) {
    DrawPayouts payouts = testsupport::payoutsOf19August2026();
    payouts.day = day;
    if (withSecond)
        payouts.second->ranks[0] = {0, 0};
    else
        payouts.second.reset();
    return payouts;
}

TTippSchein slipOf(const std::vector<std::string>& rows) {
    return testsupport::slipOf(rows, true);
}

} // namespace

// From 04.11.2019 each playable row costs 0,80 € more and wins the second
// draw's payouts; before, in a draw without payouts, and in one without a
// known second draw, the option counts nothing (the last is named).
TEST(SecondDrawBacktest, TheOptionCountsOnlyWhereItWasPlayed) {
    const int before = DayCount::fromCivil(2019, 11, 2);
    const int first = DayCount::fromCivil(2019, 11, 6);
    const int withoutSecond = DayCount::fromCivil(2019, 11, 9);
    const int unpaid = DayCount::fromCivil(2019, 11, 11);
    PayoutTable table;
    table.add(payoutsOf(before, false));
    table.add(payoutsOf(first, true));
    table.add(payoutsOf(withoutSecond, false));
    // Rows: 3 right (23,60), 2 right (3,00), 5 right (no amount), 1 right, a
    // repeated number (not played), an incomplete row (not played).
    const TTippSchein slip = slipOf({"1 4 19 30 31 1", "1 4 20 30 31 1", "1 4 19 22 48 1",
                                     "1 5 20 30 31 1", "1 1 19 22 48 1", "1 4"});
    struct Case {
        const char* name;
        int day;
        std::int64_t stake;
        std::int64_t winnings;
        std::vector<int> withoutSecondDraw;
    };
    const Case cases[] = {
        {"before the second draw", before, 0, 0, {}},
        {"a draw with a second draw", first, 4 * 80, 2360 + 300, {}},
        {"a second draw not known", withoutSecond, 0, 0, {withoutSecond}},
        {"no payouts at all", unpaid, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BacktestWinnings winnings(table, {});
        winnings.addSecondDraw(c.day, slip);
        EXPECT_EQ(winnings.secondDrawStakeCents(), c.stake);
        EXPECT_EQ(winnings.stakeCents(), c.stake);
        EXPECT_EQ(winnings.secondDrawWinningsCents(), c.winnings);
        EXPECT_EQ(winnings.winningsCents(), c.winnings);
        EXPECT_EQ(winnings.daysWithoutSecondDraw(), c.withoutSecondDraw);
    }
}

// The report names the option's stake, its winnings and its share; random
// players play it too, so their expectation grows by the option's.
TEST(SecondDrawBacktest, TheReportShowsTheSecondDrawsShare) {
    const int day = DayCount::fromCivil(2019, 11, 6);
    PayoutTable table;
    table.add(payoutsOf(day, true));
    const TTippSchein slip = slipOf({"1 4 19 30 31 1"});
    BacktestWinnings plain(table, {});
    plain.addRow(day, 0, false);
    BacktestWinnings option(table, {});
    option.addRow(day, 0, false);
    option.addSecondDraw(day, slip);
    EXPECT_NEAR(option.randomExpectedCents() - plain.randomExpectedCents(),
                BacktestWinnings::expectedCentsPerRow(*table.find(day)->second), 1e-9);
    EXPECT_GT(BacktestWinnings::expectedCentsPerRow(*table.find(day)->second), 0.0);
    const std::vector<std::string> lines = option.reportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "2nd tirage ab 04.11.2019: 1 Reihen je 0,80 € => 0,80 €; Gewinn 23,60 € "
                        "(100,0 % des Gewinns)"),
              lines.end())
        << lines[1];
    const std::vector<std::string> without = plain.reportLines();
    for (const std::string& line : without)
        EXPECT_EQ(line.find("2nd tirage"), std::string::npos) << line;
}
