/*
 * Keeps one 32-bit sequence: setSeed and keepSequence arm seedSet_, beginCalculation turns that
 * flag into followingSeed_ for one calculation, and reseedFromClock checks followingSeed_ before
 * taking the clock.
 */
#include "numora/generator/RandomGenerator.h"

#include <utility>

namespace numora {

RandomGenerator::RandomGenerator(Clock clock, std::uint32_t seed)
    : clock_(std::move(clock)), seed_(seed) {}

void RandomGenerator::setSeed(std::uint32_t seed) {
    seed_ = seed;
    seedSet_ = true;
}

void RandomGenerator::beginCalculation() {
    followingSeed_ = std::exchange(seedSet_, false);
}

void RandomGenerator::reseedFromClock() {
    if (followingSeed_)
        return;
    seedSet_ = false;
    const std::uint32_t now = clock_();
    if (clockTaken_ && now == lastClock_)
        return;
    clockTaken_ = true;
    lastClock_ = now;
    seed_ = now;
}

int RandomGenerator::below(int n) {
    // The seed advances before the range check, so a call with n <= 0 still moves the sequence.
    // For example, a new seed of 2^31 with n = 10 gives 5.
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0)
        return 0;
    return static_cast<int>((std::uint64_t{seed_} * static_cast<std::uint32_t>(n)) >> 32);
}

} // namespace numora
