#pragma once

#include "numora/draws/PrizeRanks.h"
#include "numora/draws/SecondDraw.h"

#include <array>
#include <cstdint>
#include <optional>

namespace numora {

// What one draw paid, rank by rank, as the operator's history files give it.
// Amounts are euro cents. A payout of 0 means the rank had no winner and its
// amount is not known (a jackpot that rolled over).
struct DrawPayouts {
    struct Rank {
        std::int64_t winners = 0;
        std::int64_t cents = 0;
        bool operator==(const Rank&) const = default;
    };

    int day = 0;
    int rankCount = 0;
    // Ranks 1..rankCount at positions 0..rankCount-1.
    std::array<Rank, PrizeRanks::kMostRanks> ranks{};
    // The draw's second draw with its payouts; nothing before 04.11.2019 and
    // for a draw whose second draw the operator's file left empty.
    std::optional<SecondDraw> second;

    // The amount one winning row of `rank` got; nothing for a rank the set
    // does not have or whose amount is not known.
    std::optional<std::int64_t> payout(int rank) const;

    bool operator==(const DrawPayouts&) const = default;
};

} // namespace numora
