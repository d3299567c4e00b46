#pragma once

#include <cstdint>

namespace numora {

// The primes among the lottery's numbers: the charts colour them red and the
// row rules count them.
class PrimeNumbers {
public:
    static constexpr bool contains(int value) {
        // Bit k set for every prime k up to 49.
        constexpr std::uint64_t primeBits =
            (1ull << 2) | (1ull << 3) | (1ull << 5) | (1ull << 7) | (1ull << 11) | (1ull << 13) |
            (1ull << 17) | (1ull << 19) | (1ull << 23) | (1ull << 29) | (1ull << 31) |
            (1ull << 37) | (1ull << 41) | (1ull << 43) | (1ull << 47);
        return value >= 0 && value < 64 && ((primeBits >> value) & 1u) != 0;
    }
};

} // namespace numora
