#pragma once

#include <array>
#include <cstdint>
#include <numeric>

namespace numora {

// One row of the slip as numbers.
struct TTippReihe {
    std::array<std::uint8_t, 5> Zahlen{};
    std::uint8_t Chance = 0;     // 0 means none
    std::uint8_t Zusatzwert = 0; // the hidden seventh value, carried through
    bool Gesperrt = false;

    int Quersumme() const { return std::accumulate(Zahlen.begin(), Zahlen.end(), 0); }
    bool operator==(const TTippReihe&) const = default;
};

} // namespace numora
