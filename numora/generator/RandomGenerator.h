#pragma once

#include <cstdint>
#include <functional>

namespace numora {

// The one random generator of Numora: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1 (mod 2^32); a draw below n is (seed * n) div 2^32
// taken from the new seed. The clock it reseeds from is given by the caller
// (the UI passes a high-resolution counter, tests a fixed sequence), so every
// run can be replayed.
//
// A seed set on purpose (the lucky number, the back-test, --seed) fixes the
// next calculation as a whole: while that calculation runs, its reseeds from
// the clock are skipped and the sequence simply goes on, so the same seed,
// parameters and draws give the same slip every time. The calculation after
// it, started without a new seed, takes the clock again.
class RandomGenerator {
public:
    using Clock = std::function<std::uint32_t()>;

    explicit RandomGenerator(Clock clock, std::uint32_t seed = 0);

    std::uint32_t seed() const { return seed_; }
    // Sets the seed directly; the next calculation follows it.
    void setSeed(std::uint32_t seed);
    // The next calculation continues the sequence from where it stands, as if
    // its seed had been set: a back-test runs calculation after calculation
    // on one seed.
    void keepSequence() { seedSet_ = true; }
    // A calculation starts or ends. A calculation that starts after setSeed
    // or keepSequence follows the sequence; one that starts without takes
    // the clock at each reseed.
    void beginCalculation();
    void endCalculation() { followingSeed_ = false; }
    bool followingSeed() const { return followingSeed_; }
    // Takes the clock's value as the new seed, except inside a calculation
    // that follows a set seed. A clock that has not moved since the last
    // reseed leaves the sequence running instead: starting it again from the
    // same seed would repeat the same draws, and a caller that retries until
    // the draw differs would never end. A reseed outside a calculation drops
    // a seed set before.
    void reseedFromClock();
    // A number from 0 to n - 1; 0 when n is not positive.
    int below(int n);

private:
    Clock clock_;
    std::uint32_t seed_;
    bool clockTaken_ = false;
    bool seedSet_ = false;
    bool followingSeed_ = false;
    std::uint32_t lastClock_ = 0;
};

} // namespace numora
