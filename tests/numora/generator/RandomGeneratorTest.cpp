/*
 * Pins down the generator's sequence, its spread and its seeding rules. A reseed takes the clock
 * only when the clock has moved. A seed set on purpose holds through one begin/end calculation
 * bracket, and keepSequence carries the sequence into the next bracket. A clock function passed to
 * the constructor makes every reseed predictable.
 */
#include "numora/generator/RandomGenerator.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

using numora::RandomGenerator;

namespace {

RandomGenerator::Clock fixedClock(std::uint32_t value) {
    return [value] { return value; };
}

} // namespace

TEST(RandomGenerator, FollowsTheLinearCongruentialSequence) {
    RandomGenerator random(fixedClock(0));
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.push_back(random.below(49));
    // Seed 0 yields this exact run, so any change to the step or to how below maps the seed into
    // range shows here.
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 42, 9, 13}));

    random.setSeed(0x12345678u);
    EXPECT_EQ(random.below(10), 7);
    EXPECT_EQ(random.seed(), 0xcb5b9059u);
}

TEST(RandomGenerator, DrawsBelowTenAboutEquallyOften) {
    RandomGenerator random(fixedClock(0), 20261213u);
    std::array<int, 10> counts{};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(random.below(10))];
    // 100000 draws expect 10000 per value, allowed ±1000.
    for (int count : counts)
        EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
}

TEST(RandomGenerator, ReseedTakesTheClockUnlessItStoodStill) {
    std::uint32_t now = 500;
    RandomGenerator random([&now] { return now; }, 1);
    random.reseedFromClock();
    EXPECT_EQ(random.seed(), 500u);
    const int first = random.below(10);
    // The clock still reads 500, the value taken last, so the seed moves on from the draw instead.
    random.reseedFromClock(); // the clock has not moved: the sequence goes on
    EXPECT_NE(random.seed(), 500u);
    now = 501;
    random.reseedFromClock();
    EXPECT_EQ(random.seed(), 501u);
    // 500 differs from the last read of 501, so it is taken and the first draw repeats.
    now = 500;
    random.reseedFromClock();
    EXPECT_EQ(random.below(10), first);
}

TEST(RandomGenerator, NothingBelowZeroOrOne) {
    RandomGenerator random(fixedClock(0), 77);
    // Limits of 1 or less give 0.
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.below(-5), 0);
    EXPECT_EQ(random.below(1), 0);
}

// A seed set on purpose holds through one calculation's reseeds; the next
// calculation without a new seed takes the clock again.
TEST(RandomGenerator, ASetSeedFixesTheNextCalculationOnly) {
    std::uint32_t now = 500;
    // The clock advances on each read, so every reseed that takes it gets a new value.
    RandomGenerator random([&now] { return now++; }, 1);
    const auto calculation = [&random] {
        random.beginCalculation();
        std::vector<int> drawn;
        for (int i = 0; i < 4; ++i) {
            random.reseedFromClock();
            drawn.push_back(random.below(1000));
        }
        random.endCalculation();
        return drawn;
    };
    random.setSeed(4711);
    const std::vector<int> first = calculation();
    random.setSeed(4711);
    // The same set seed gives the same four draws, though the clock moved between the two
    // calculations.
    EXPECT_EQ(calculation(), first);

    // No setSeed before this calculation, so its reseeds take the clock.
    calculation();
    EXPECT_NE(random.seed(), 4711u) << "the clock was taken";
    EXPECT_FALSE(random.followingSeed());

    // keepSequence: the calculation goes on from where the last one ended.
    random.setSeed(4711);
    calculation();
    const std::uint32_t after = random.seed();
    random.keepSequence();
    random.beginCalculation();
    random.reseedFromClock();
    // After keepSequence the reseed keeps the seed the last calculation ended on.
    EXPECT_EQ(random.seed(), after);
    random.endCalculation();

    // A reseed outside a calculation drops a seed set before it.
    random.setSeed(4711);
    random.reseedFromClock();
    random.beginCalculation();
    EXPECT_FALSE(random.followingSeed());
}
