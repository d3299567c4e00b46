#include "numora/analysis/BacktestWinnings.h"

#include "numora/draws/AktuelleZiehung.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/EuroText.h"
#include "numora/draws/OperatorHistoryImport.h"
#include "numora/slip/SlipCheck.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using numora::BacktestWinnings;
using numora::DrawPayouts;
using numora::PayoutTable;

namespace {

struct History {
    std::vector<numora::TZiehung> draws;
    PayoutTable payouts;
};

History realHistory() {
    History history;
    for (const char* name :
         {"nouveau_loto.csv", "loto2017.csv", "loto_201902.csv", "loto_201911.csv"}) {
        auto parsed = numora::OperatorHistoryImport::parseHistoryFile(
            std::filesystem::path(QUELLMAR_FDJ_DIR) / name);
        history.draws.insert(history.draws.end(), parsed.draws.begin(), parsed.draws.end());
        for (const DrawPayouts& payouts : parsed.payouts)
            history.payouts.add(payouts);
    }
    return history;
}

// How many of all 1,906,884 sets of five numbers hit k of the draw 1..5,
// counted one by one.
std::array<double, 6> setsByHits() {
    std::array<double, 6> counts{};
    for (int a = 1; a <= 45; ++a)
        for (int b = a + 1; b <= 46; ++b)
            for (int c = b + 1; c <= 47; ++c)
                for (int d = c + 1; d <= 48; ++d)
                    for (int e = d + 1; e <= 49; ++e)
                        counts[static_cast<std::size_t>((a <= 5) + (b <= 5) + (c <= 5) + (d <= 5) +
                                                        (e <= 5))] += 1.0;
    return counts;
}

DrawPayouts ninePaying(int day, std::int64_t cents) {
    DrawPayouts payouts;
    payouts.day = day;
    payouts.rankCount = 9;
    for (auto& rank : payouts.ranks)
        rank = {1, cents};
    return payouts;
}

} // namespace

// The random player's expected return over the whole history, by the formula
// and by random rows: each row takes k numbers of the draw (k uniform in
// 0..5) and 5-k others, and weighs with how many rows really hit k. Plain
// uniform rows would need billions to see the jackpot often enough.
TEST(BacktestWinningsTest, TheRandomPlayersExpectationMatchesASimulationOfRandomRows) {
    const History history = realHistory();
    ASSERT_EQ(history.payouts.size(), 2797u);
    BacktestWinnings formula(history.payouts, {220});
    for (const numora::TZiehung& draw : history.draws)
        formula.addRow(draw.day(), 0, false);

    const std::array<double, 6> sets = setsByHits();
    const double allSets = std::accumulate(sets.begin(), sets.end(), 0.0);
    ASSERT_EQ(allSets, 1906884.0);
    std::mt19937 random(4711);
    numora::SlipCheck check;
    constexpr int kRowsPerDraw = 200;
    double simulated = 0.0;
    for (const numora::TZiehung& draw : history.draws) {
        const DrawPayouts& payouts = *history.payouts.find(draw.day());
        std::vector<int> others;
        for (int n = 1; n <= 49; ++n)
            if (std::find(draw.Zahlen.begin(), draw.Zahlen.end(), n) == draw.Zahlen.end())
                others.push_back(n);
        std::array<int, 5> drawn;
        std::copy(draw.Zahlen.begin(), draw.Zahlen.end(), drawn.begin());
        for (int i = 0; i < kRowsPerDraw; ++i) {
            const int k = std::uniform_int_distribution<int>(0, 5)(random);
            std::shuffle(drawn.begin(), drawn.end(), random);
            std::shuffle(others.begin(), others.end(), random);
            std::array<int, 5> row{};
            for (int j = 0; j < 5; ++j)
                row[static_cast<std::size_t>(j)] = j < k ? drawn[static_cast<std::size_t>(j)]
                                                         : others[static_cast<std::size_t>(j)];
            const int chance = std::uniform_int_distribution<int>(1, 10)(random);
            check.Zettelcheck(numora::AktuelleZiehung::from(draw), row, chance);
            ASSERT_EQ(check.Uebereinstimmung, k);
            const auto rank = numora::PrizeRanks::rank(payouts.rankCount, check.Uebereinstimmung,
                                                       check.ChanceTreffer);
            const double weight = 6.0 * sets[static_cast<std::size_t>(k)] / allSets;
            if (rank)
                simulated += weight * static_cast<double>(payouts.payout(*rank).value_or(0));
        }
    }
    simulated /= kRowsPerDraw;
    EXPECT_NEAR(simulated / formula.randomExpectedCents(), 1.0, 0.01)
        << simulated << " vs " << formula.randomExpectedCents();
    // About half the stake comes back to a random player.
    const double perRow = formula.randomExpectedCents() / 2797.0;
    EXPECT_GT(perRow, 80.0);
    EXPECT_LT(perRow, 160.0);
}

TEST(BacktestWinningsTest, TheReportCountsStakeWinningsAndTheDrawsWithoutPayouts) {
    const int paid = numora::DayCount::fromCivil(2026, 8, 19);
    const int unpaid = numora::DayCount::fromCivil(2026, 8, 22);
    PayoutTable payouts;
    DrawPayouts draw = ninePaying(paid, 5360);
    draw.ranks[0] = {0, 0}; // the jackpot rolled over
    payouts.add(draw);
    BacktestWinnings winnings(payouts, {250});
    BacktestWinnings::RowCounts rows{};
    rows[3][1] = 1; // rank 5
    rows[5][1] = 1; // rank 1, whose amount is not known
    rows[1][0] = 3; // nothing
    winnings.addRound(paid, rows);
    winnings.addRound(unpaid, rows);
    winnings.addRow(paid, 0, true); // rank 9

    EXPECT_EQ(winnings.rowsPlayed(), 6);
    EXPECT_EQ(winnings.stakeCents(), 1500);
    EXPECT_EQ(winnings.winningsCents(), 2 * 5360);
    const std::vector<std::string> lines = winnings.reportLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Preis je Reihe: 2,50 €");
    EXPECT_EQ(lines[1], "Einsatz: 6 Reihen in 2 Ziehungen => 15,00 €");
    EXPECT_EQ(lines[2], "Gewinn: 107,20 € => Rückfluss 714,7 %");
    EXPECT_EQ(lines[3], "Gewinnränge ohne bekannten Betrag (nicht mitgezählt): 1");
    EXPECT_EQ(lines[4].rfind("Zufällige Reihen, gleiche Ziehungen: erwartet ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5].rfind("Zufällige Reihen, mittlerer Spieler (Median): ", 0), 0u) << lines[5];
    EXPECT_EQ(lines[6], "Ziehungen ohne Gewinnquoten (nicht gezählt): 1 - 22.08.2026");
}

// Every rank paying the same, a random row expects that times the chance of
// any rank; a band of random players lies around the expectation.
TEST(BacktestWinningsTest, TheBandOfRandomPlayersSurroundsTheirExpectation) {
    PayoutTable payouts;
    std::vector<int> days;
    for (int i = 0; i < 100; ++i) {
        days.push_back(numora::DayCount::fromCivil(2025, 1, 1) + 2 * i);
        payouts.add(ninePaying(days.back(), 1000));
    }
    BacktestWinnings winnings(payouts, {220});
    BacktestWinnings::RowCounts twelveRows{};
    twelveRows[0][0] = 12;
    for (int day : days)
        winnings.addRound(day, twelveRows);
    double win = 0.0;
    for (int rank = 1; rank <= 9; ++rank)
        win += numora::PrizeRanks::probability(9, rank);
    EXPECT_NEAR(winnings.randomExpectedCents(), 1200 * win * 1000, 1e-6);
    const BacktestWinnings::Band band = winnings.randomBand();
    EXPECT_LT(band.lowCents, winnings.randomExpectedCents());
    EXPECT_GT(band.highCents, winnings.randomExpectedCents());
    EXPECT_EQ(band.lowCents % 1000, 0);
    EXPECT_EQ(winnings.randomBand().lowCents, band.lowCents); // a fixed seed
}

// Without a price set, a row costs what it cost in its draw's day: 2,00 €
// up to 04.03.2017, 2,20 € from 06.03.2017. A price set holds for every day.
TEST(BacktestWinningsTest, TheStakeFollowsTheDayUnlessAPriceIsSet) {
    const int before = numora::DayCount::fromCivil(2017, 3, 4);
    const int after = numora::DayCount::fromCivil(2017, 3, 6);
    PayoutTable payouts;
    payouts.add(ninePaying(after, 0));
    DrawPayouts six = ninePaying(before, 0);
    six.rankCount = 6;
    payouts.add(six);
    BacktestWinnings::RowCounts rows{};
    rows[0][0] = 10;
    struct Case {
        numora::RowPrice::Price price;
        std::vector<int> days;
        std::int64_t stake;
        const char* priceLine;
    };
    const Case cases[] = {
        {{}, {before, after}, 10 * 200 + 10 * 220,
         "Preis je Reihe: 2,00 € bis 04.03.2017, 2,20 € ab 06.03.2017"},
        {{}, {before}, 10 * 200, "Preis je Reihe: 2,00 €"},
        {{}, {after}, 10 * 220, "Preis je Reihe: 2,20 €"},
        {{150}, {before, after}, 20 * 150, "Preis je Reihe: 1,50 €"},
    };
    for (const Case& c : cases) {
        BacktestWinnings winnings(payouts, c.price);
        for (int day : c.days)
            winnings.addRound(day, rows);
        EXPECT_EQ(winnings.stakeCents(), c.stake) << c.priceLine;
        EXPECT_EQ(winnings.reportLines()[0], c.priceLine);
    }
}

// The mean of random players is lifted by rare big wins; the report names
// the middle player and where the rows played stand among the players.
TEST(BacktestWinningsTest, TheMedianAndThePercentileAmongRandomPlayers) {
    PayoutTable payouts;
    std::vector<int> days;
    for (int i = 0; i < 50; ++i) {
        days.push_back(numora::DayCount::fromCivil(2025, 1, 1) + 2 * i);
        DrawPayouts draw = ninePaying(days.back(), 500);
        draw.ranks[0] = {1, 100000000}; // a jackpot few random players reach
        payouts.add(draw);
    }
    const auto played = [&](int winningRows) {
        // Twelve rows a draw, as the random players play; `winningRows` of
        // them reach rank 9 (5,00 €).
        BacktestWinnings winnings(payouts, {220});
        int left = winningRows;
        for (int day : days) {
            BacktestWinnings::RowCounts rows{};
            rows[0][1] = std::min(left, 12);
            rows[0][0] = 12 - rows[0][1];
            left -= rows[0][1];
            winnings.addRound(day, rows);
        }
        return winnings;
    };
    const BacktestWinnings none = played(0);
    const BacktestWinnings::Band band = none.randomBand();
    EXPECT_LT(band.lowCents, band.medianCents);
    EXPECT_LT(band.medianCents, band.highCents);
    EXPECT_LT(static_cast<double>(band.medianCents), none.randomExpectedCents());
    EXPECT_EQ(none.percentileAmongRandomPlayers(), 0);
    EXPECT_EQ(played(600).percentileAmongRandomPlayers(), 100);
    const int middle = played(static_cast<int>(band.medianCents / 500)).percentileAmongRandomPlayers();
    EXPECT_GT(middle, 30);
    EXPECT_LT(middle, 70);
    const std::vector<std::string> lines = none.reportLines();
    const std::string expected =
        "Zufällige Reihen, mittlerer Spieler (Median): " +
        numora::EuroText::format(band.medianCents, true) + " €";
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4].rfind(expected, 0), 0u) << lines[4];
    EXPECT_NE(lines[4].find("der Test liegt beim 0. Perzentil zufälliger Spieler"),
              std::string::npos)
        << lines[4];
    EXPECT_EQ(none.reportLines(), lines); // a fixed seed
}
