/*
 * Converts a draw between the struct and its 32-byte little-endian record, byte by byte. It also
 * checks a record read back: its whole day, whether a writer could have stored it, and its lowest
 * repeated number.
 */
#include "numora/draws/TZiehung.h"

#include "numora/draws/DayCount.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace numora {

TZiehung::Bytes TZiehung::serialise() const {
    Bytes bytes{};
    // bit_cast keeps the exact IEEE bits, and the shifts write them low byte first whatever the
    // host's byte order.
    const auto bits = std::bit_cast<std::uint64_t>(Datum);
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    std::copy(Zahlen.begin(), Zahlen.end(), bytes.begin() + 8);
    bytes[13] = Frei13;
    bytes[14] = Chance;
    bytes[15] = Frei15;
    std::copy(Ziffern.begin(), Ziffern.end(), bytes.begin() + 16);
    // Reserved bytes are written as they were read, so a record that is read and rewritten keeps
    // them.
    std::copy(Frei23.begin(), Frei23.end(), bytes.begin() + 23);
    return bytes;
}

TZiehung TZiehung::deserialise(const std::uint8_t* bytes) {
    TZiehung draw;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    draw.Datum = std::bit_cast<double>(bits);
    std::copy(bytes + 8, bytes + 13, draw.Zahlen.begin());
    draw.Frei13 = bytes[13];
    draw.Chance = bytes[14];
    draw.Frei15 = bytes[15];
    std::copy(bytes + 16, bytes + 23, draw.Ziffern.begin());
    std::copy(bytes + 23, bytes + 32, draw.Frei23.begin());
    return draw;
}

int TZiehung::day() const {
    // The range checks come first because converting a NaN or out-of-range double to int is
    // undefined.
    if (!std::isfinite(Datum) || Datum < std::numeric_limits<int>::min() ||
        Datum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::min();
    // Truncates toward zero: 43000.75 gives day 43000.
    return static_cast<int>(Datum);
}

bool TZiehung::isValid() const {
    // A fraction of the last day still passes, since only Datum >= kLastDay + 1 is rejected.
    if (!std::isfinite(Datum) || Datum < 1 || Datum >= DayCount::kLastDay + 1)
        return false;
    std::array<std::uint8_t, 5> sorted = Zahlen;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, checking the smallest and largest number covers all five.
    const bool numbersInRange = sorted.front() >= 1 && sorted.back() <= 49;
    return numbersInRange && !repeatedNumber() && Chance >= 1 && Chance <= 10;
}

std::optional<int> TZiehung::repeatedNumber() const {
    std::array<std::uint8_t, 5> sorted = Zahlen;
    std::sort(sorted.begin(), sorted.end());
    // On sorted numbers the first equal pair is the lowest repeated number: 7 3 7 3 9 sorts to 3 3
    // 7 7 9 and gives 3.
    const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
    if (twice == sorted.end())
        return std::nullopt;
    return *twice;
}

void TZiehung::sortNumbers() {
    std::sort(Zahlen.begin(), Zahlen.end());
}

int TZiehung::crossSum() const {
    return std::accumulate(Zahlen.begin(), Zahlen.end(), 0);
}

} // namespace numora
