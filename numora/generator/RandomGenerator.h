#pragma once

#include <cstdint>
#include <functional>

namespace numora {

// The one random generator of Numora: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1 (mod 2^32); a draw below n is (seed * n) div 2^32
// taken from the new seed. The clock it reseeds from is given by the caller
// (the UI passes a high-resolution counter, tests a fixed sequence), so every
// run can be replayed.
class RandomGenerator {
public:
    using Clock = std::function<std::uint32_t()>;

    explicit RandomGenerator(Clock clock, std::uint32_t seed = 0);

    std::uint32_t seed() const { return seed_; }
    // The lucky number sets the seed directly.
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    // Takes the clock's value as the new seed. A clock that has not moved since
    // the last reseed leaves the sequence running instead: starting it again
    // from the same seed would repeat the same draws, and a caller that retries
    // until the draw differs would never end.
    void reseedFromClock();
    // A number from 0 to n - 1; 0 when n is not positive.
    int below(int n);

private:
    Clock clock_;
    std::uint32_t seed_;
    bool clockTaken_ = false;
    std::uint32_t lastClock_ = 0;
};

} // namespace numora
