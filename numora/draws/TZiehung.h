#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace numora {

// One draw as the draw file stores it: 32 bytes, little-endian, no padding.
//   0  8  Datum    IEEE-754 double, days since 30.12.1899
//   8  5  Zahlen   the five numbers, ascending
//  13  1  Frei13   reserved
//  14  1  Chance   the n° CHANCE number 1..10
//  15  1  Frei15   reserved
//  16  7  Ziffern  the seven digits of the number after the chance number
//  23  9  Frei23   reserved, repeated from the record read last
// The layout is written and read field by field, never by casting the struct.
struct TZiehung {
    static constexpr std::size_t kSize = 32;
    using Bytes = std::array<std::uint8_t, kSize>;

    double Datum = 0.0;
    std::array<std::uint8_t, 5> Zahlen{};
    std::uint8_t Frei13 = 0;
    std::uint8_t Chance = 0;
    std::uint8_t Frei15 = 0;
    std::array<std::uint8_t, 7> Ziffern{};
    std::array<std::uint8_t, 9> Frei23{};

    Bytes serialise() const;
    static TZiehung deserialise(const std::uint8_t* bytes);

    // The whole day of Datum; the lowest int for a date that is no day at all
    // (not finite, or beyond the int range), which only a damaged record has.
    int day() const;
    // A draw any writer of this program could have stored: a finite date from
    // 31.12.1899 to 31.12.9999, five different numbers 1..49, a chance number
    // 1..10. Anything else is a damaged record.
    bool isValid() const;
    // The lowest of the five numbers that stands more than once, or nothing.
    std::optional<int> repeatedNumber() const;
    // Every writer sorts the five numbers ascending before it writes.
    void sortNumbers();
    int crossSum() const;

    bool operator==(const TZiehung&) const = default;
};

} // namespace numora
