#pragma once

#include "numora/draws/SecondDraw.h"
#include "numora/slip/TTippSchein.h"

#include <array>
#include <cstdint>
#include <optional>

namespace numora {

// What each row of a slip won on a draw's second draw: the numbers right,
// the rank and the payout. A row that repeats a number wins nothing on it,
// as on the main draw.
class SecondDrawWinnings {
public:
    struct RowWin {
        int hits = 0;
        std::optional<int> rank;
        std::optional<std::int64_t> cents;
        bool repeatedNumber = false;
    };
    // Rows that do not hold five numbers have no entry.
    std::array<std::optional<RowWin>, TTippSchein::kRows> rows{};
    std::int64_t totalCents = 0;
    int winningRows = 0;

    static SecondDrawWinnings evaluate(const TTippSchein& slip, const SecondDraw& second);
    // One row's five numbers; a repeated number wins nothing.
    static RowWin forRow(const std::array<int, 5>& numbers, const SecondDraw& second);
    // A row that won on the second draw is coloured as a row that won on the
    // main draw; true when a colour changed.
    bool markWinningRows(TTippSchein& slip) const;
};

} // namespace numora
