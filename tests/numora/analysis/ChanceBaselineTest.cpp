/*
 * Checks ChanceBaseline's hit probabilities for a random row of five against a draw of five out of
 * 49. It also checks the report lines with decimal commas that it builds from counted hits.
 */
#include "numora/analysis/ChanceBaseline.h"

#include <gtest/gtest.h>

using numora::ChanceBaseline;

TEST(ChanceBaseline, HypergeometricClassesOfFiveOutOf49) {
    // C(5,k) C(44,5-k) of the 1,906,884 possible draws.
    const double ways[] = {1086008, 678755, 132440, 9460, 220, 1};
    double sum = 0.0;
    for (int k = 0; k <= 5; ++k) {
        EXPECT_NEAR(ChanceBaseline::probability(k), ways[k] / 1906884.0, 1e-12) << k;
        sum += ChanceBaseline::probability(k);
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
    EXPECT_EQ(ChanceBaseline::probability(6), 0.0);
    // Five numbers, each drawn with chance 5/49, give 25/49 hits on average.
    EXPECT_NEAR(ChanceBaseline::randomMeanHits(), 25.0 / 49.0, 1e-12);
}

TEST(ChanceBaseline, LinesWithDecimalCommas) {
    // 100 rows: 60 without a hit, 30 with one, 10 with two.
    const ChanceBaseline::HitCounts counts = {60, 30, 10, 0, 0, 0};
    EXPECT_EQ(ChanceBaseline::meanLine("Mittlere Treffer je Reihe", counts),
              "Mittlere Treffer je Reihe: 0,5000\tzufällige Reihen: 0,5102");
    // Each expectation is the 100 rows times a class probability; for example 100 × 1086008 /
    // 1906884 gives 56,95 with no hits.
    EXPECT_EQ(ChanceBaseline::expectedLine(counts),
              "Zufällige Reihen erwarten:\t0x => 56,95\t1x => 35,59\t2x => 6,95\t3x => "
              "0,4961\t4x => 0,0115\t5x => 0,0001");
    // With no counts there is nothing to divide by, so a single line takes the place of the two
    // comparison lines.
    EXPECT_EQ(ChanceBaseline::comparisonLines("x", {}),
              std::vector<std::string>{"x: nichts gezählt, kein Vergleich mit zufälligen Reihen"});
    EXPECT_EQ(ChanceBaseline::comparisonLines("x", counts).size(), 2u);
}
