#include "GeneratorFixture.h"
#include "numora/generator/RowRules.h"
#include "support/OperatorHistory.h"

#include <algorithm>

using generatortest::day;
using numora::RowRules;
using numora::TZiehung;

namespace {

// All 2,797 draws of the operator's files, 06.10.2008 .. 19.08.2026.
class RealHistoryRulesTest : public generatortest::GeneratorTest {
protected:
    std::vector<TZiehung> draws;

    void SetUp() override {
        testsupport::importOperatorHistory(session.drawFile);
        draws = session.drawFile.readAll();
        setWindow(day(2008, 10, 6), day(2026, 8, 19));
    }

    static numora::TTippReihe asCandidate(const TZiehung& draw) {
        numora::TTippReihe row;
        row.Zahlen = draw.Zahlen;
        row.Chance = draw.Chance;
        return row;
    }
    static int common(const TZiehung& a, const TZiehung& b) {
        int count = 0;
        for (std::uint8_t x : a.Zahlen)
            count += static_cast<int>(std::count(b.Zahlen.begin(), b.Zahlen.end(), x));
        return count;
    }
    // Whether an earlier draw after Startdatum shares `size` numbers with draw i.
    bool earlierMatch(std::size_t i, int size) const {
        for (std::size_t j = 0; j < i; ++j)
            if (draws[j].Datum > session.Startdatum && common(draws[i], draws[j]) >= size)
                return true;
        return false;
    }
};

} // namespace

TEST_F(RealHistoryRulesTest, HistoryScanOfEveryDrawAgainstTheDrawsBeforeIt) {
    ASSERT_EQ(draws.size(), 2797u);
    RowRules rules(session, {});
    session.parameters.UpDown6.setPosition(4);
    int rejected = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        session.display.setPickerDay(draws[i].day() - 1);
        const bool passes = rules.Secheroderfuenfer(asCandidate(draws[i]));
        ASSERT_EQ(passes, !earlierMatch(i, 4)) << i;
        rejected += passes ? 0 : 1;
    }
    EXPECT_GT(rejected, 0);

    // Every draw matches itself once its day is inside the window.
    session.parameters.UpDown6.setPosition(5);
    session.display.setPickerDay(day(2026, 8, 19));
    for (std::size_t i = 1; i < draws.size(); i += 97)
        EXPECT_FALSE(rules.Secheroderfuenfer(asCandidate(draws[i]))) << i;
}

TEST_F(RealHistoryRulesTest, DefaultChainOnTheLastDraw) {
    RowRules rules(session, {});
    const numora::TTippReihe lastDraw = asCandidate(draws.back()); // 14 18 21 26 44, chance 7
    EXPECT_EQ(rules.check(lastDraw), RowRules::Verdict::HistoryScan);
    session.parameters.CheckBox9 = false;
    EXPECT_EQ(rules.check(lastDraw), RowRules::Verdict::RecentScan);
    session.display.setPickerDay(draws.back().day() - 1);
    session.parameters.CheckBox9 = true;
    session.parameters.UpDown6.setPosition(5);
    session.parameters.UpDown17.setPosition(5);
    EXPECT_EQ(rules.check(lastDraw), RowRules::Verdict::Accepted);
}
