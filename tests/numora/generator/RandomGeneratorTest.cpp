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
    for (int count : counts)
        EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
}

TEST(RandomGenerator, ReseedTakesTheClockUnlessItStoodStill) {
    std::uint32_t now = 500;
    RandomGenerator random([&now] { return now; }, 1);
    random.reseedFromClock();
    EXPECT_EQ(random.seed(), 500u);
    const int first = random.below(10);
    random.reseedFromClock(); // the clock has not moved: the sequence goes on
    EXPECT_NE(random.seed(), 500u);
    now = 501;
    random.reseedFromClock();
    EXPECT_EQ(random.seed(), 501u);
    now = 500;
    random.reseedFromClock();
    EXPECT_EQ(random.below(10), first);
}

TEST(RandomGenerator, NothingBelowZeroOrOne) {
    RandomGenerator random(fixedClock(0), 77);
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.below(-5), 0);
    EXPECT_EQ(random.below(1), 0);
}
