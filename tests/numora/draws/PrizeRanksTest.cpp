/*
 * Checks PrizeRanks, which maps a row's number of hits and whether its chance number matched to a
 * prize rank in the six-rank or nine-rank set, tells which set a day uses and gives each rank's
 * probability; it also checks EuroText, which formats and parses euro amounts held in cents.
 */
#include "numora/draws/PrizeRanks.h"

#include "numora/draws/DayCount.h"
#include "numora/draws/EuroText.h"

#include <gtest/gtest.h>
#include <optional>

using numora::PrizeRanks;

namespace {

struct RankCase {
    int hits;
    bool chance;
    std::optional<int> sixRanks;
    std::optional<int> nineRanks;
};

} // namespace

TEST(PrizeRanksTest, EveryHitsAndChancePairHasItsRankInBothSets) {
    // Each row gives hits, chance hit and the expected rank in the six and in the nine set; one or
    // no hit without the chance number wins nothing. For four, three and two hits the six set
    // folds the two nine-set ranks into one.
    const RankCase cases[] = {
        {5, true, 1, 1},
        {5, false, 2, 2},
        {4, true, 3, 3},
        {4, false, 3, 4},
        {3, true, 4, 5},
        {3, false, 4, 6},
        {2, true, 5, 7},
        {2, false, 5, 8},
        {1, true, 6, 9},
        {0, true, 6, 9},
        {1, false, std::nullopt, std::nullopt},
        {0, false, std::nullopt, std::nullopt},
    };
    for (const RankCase& c : cases) {
        EXPECT_EQ(PrizeRanks::rank(6, c.hits, c.chance), c.sixRanks) << c.hits << " " << c.chance;
        EXPECT_EQ(PrizeRanks::rank(9, c.hits, c.chance), c.nineRanks) << c.hits << " " << c.chance;
    }
    // Only 6 and 9 are rank counts, and six hits cannot occur with five numbers.
    EXPECT_EQ(PrizeRanks::rank(7, 5, true), std::nullopt);
    EXPECT_EQ(PrizeRanks::rank(9, 6, true), std::nullopt);
}

TEST(PrizeRanksTest, TheNineRanksBeginOnTheSixthOfMarch2017) {
    // Saturday 04.03.2017 still has six ranks; Monday 06.03.2017 has nine.
    EXPECT_EQ(PrizeRanks::rankCountOn(numora::DayCount::fromCivil(2017, 3, 4)), 6);
    EXPECT_EQ(PrizeRanks::rankCountOn(numora::DayCount::fromCivil(2017, 3, 6)), 9);
}

// 1 in 19,068,840 for the jackpot; every winning rank together about 1 in 9.9
// (six ranks) or 1 in 6 (nine ranks: the same rows, split by the chance hit).
TEST(PrizeRanksTest, RankProbabilitiesAreThoseOfFiveOf49AndOneOf10) {
    // 19,068,840 is the 1,906,884 ways to choose five of 49 times ten chance numbers; rank 2, five
    // hits without the chance number, covers nine of them.
    EXPECT_NEAR(PrizeRanks::probability(9, 1), 1.0 / 19068840.0, 1e-15);
    EXPECT_NEAR(PrizeRanks::probability(6, 1), 1.0 / 19068840.0, 1e-15);
    EXPECT_NEAR(PrizeRanks::probability(9, 2), 9.0 / 19068840.0, 1e-15);
    // Rank 3 of the six: four numbers with or without the chance number.
    EXPECT_NEAR(PrizeRanks::probability(6, 3),
                PrizeRanks::probability(9, 3) + PrizeRanks::probability(9, 4), 1e-15);
    double six = 0.0;
    double nine = 0.0;
    for (int rank = 1; rank <= 9; ++rank) {
        six += rank <= 6 ? PrizeRanks::probability(6, rank) : 0.0;
        nine += PrizeRanks::probability(9, rank);
    }
    EXPECT_NEAR(six, nine, 1e-12);
    // A row loses only with at most one hit and a missed chance number, which has probability 0.9
    // times the chance of at most one hit.
    EXPECT_NEAR(nine,
                1.0 - 0.9 * (1.0 - PrizeRanks::hitProbability(5) - PrizeRanks::hitProbability(4) -
                             PrizeRanks::hitProbability(3) - PrizeRanks::hitProbability(2)),
                1e-12);
}

TEST(EuroTextTest, AmountsHaveADecimalCommaAndTwoPlaces) {
    // format takes cents and with true adds dots between thousands. parse accepts a comma or a
    // point as decimal mark with one or two decimals, and spaces around; zero, a bare comma, three
    // decimals, a sign, words, empty text and thousand dots give no amount.
    EXPECT_EQ(numora::EuroText::format(5360), "53,60");
    EXPECT_EQ(numora::EuroText::format(200000000), "2000000,00");
    EXPECT_EQ(numora::EuroText::format(200000000, true), "2.000.000,00");
    EXPECT_EQ(numora::EuroText::format(5), "0,05");
    EXPECT_EQ(numora::EuroText::format(-12345, true), "-123,45");
    const std::pair<const char*, std::optional<std::int64_t>> prices[] = {
        {"2,20", 220},
        {"2.2", 220},
        {" 3 ", 300},
        {"0,05", 5},
        {"0", std::nullopt},
        {"2,", std::nullopt},
        {"2,205", std::nullopt},
        {"-2", std::nullopt},
        {"zwei", std::nullopt},
        {"", std::nullopt},
        {"1.000,00", std::nullopt}};
    for (const auto& [text, cents] : prices)
        EXPECT_EQ(numora::EuroText::parse(text), cents) << text;
}
