#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace numora {

// The second draw ("2nd tirage") that a Loto grid may play as an option since
// Monday 04.11.2019: right after the main draw five more numbers from 1..49
// are drawn, without a chance number, and the row's five numbers win on them
// with four ranks of their own:
//
//   rank 1: 5 right   rank 2: 4 right   rank 3: 3 right   rank 4: 2 right
//
// The operator's history files give each draw's five numbers and the payouts
// of the four ranks; amounts are euro cents.
struct SecondDraw {
    static constexpr int kRanks = 4;

    struct Rank {
        std::int64_t winners = 0;
        std::int64_t cents = 0;
        bool operator==(const Rank&) const = default;
    };

    // Ascending.
    std::array<std::uint8_t, 5> numbers{};
    // Ranks 1..4 at positions 0..3.
    std::array<Rank, kRanks> ranks{};

    // The first draw day that had a second draw.
    static int firstDay();
    // The rank of a row with `hits` of the five numbers right; nothing below two.
    static std::optional<int> rank(int hits);
    // How many of the second draw's numbers `row` holds.
    int hits(const std::array<int, 5>& row) const;
    // The amount one winning row of `rank` got; nothing for an unknown amount.
    std::optional<std::int64_t> payout(int rank) const;
    // "1 4 19 22 48".
    std::string numbersText() const;

    bool operator==(const SecondDraw&) const = default;
};

} // namespace numora
