#pragma once

#include "numora/draws/AktuelleZiehung.h"
#include "numora/draws/DrawPayouts.h"
#include "numora/slip/TTippSchein.h"
#include "numora/texts/Wording.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numora {

// What each row of a slip won in a draw: its prize rank and that draw's
// payout for the rank. A draw without payouts (one from the draw server)
// gives ranks without amounts; nothing is invented for it.
class SlipWinnings {
public:
    struct RowWin {
        std::optional<int> rank;
        std::optional<std::int64_t> cents;
        // The number a row holds more than once; such a row has no rank.
        std::optional<int> repeatedNumber;
        // What the row hit: how many of the five numbers, and the chance number or not.
        int hits = 0;
        bool chanceHit = false;
    };
    // Rows that do not hold five numbers have no entry.
    std::array<std::optional<RowWin>, TTippSchein::kRows> rows{};
    // The sum of the known payouts.
    std::int64_t totalCents = 0;
    // Winning rows whose payout is not known.
    int unknownPayouts = 0;
    int winningRows = 0;

    // `payouts` are those of `draw`'s day, or nothing.
    static SlipWinnings evaluate(const TTippSchein& slip, const AktuelleZiehung& draw,
                                 const DrawPayouts* payouts);
    // "Reihe 2: Zahl 14 mehrfach" for each row that repeats a number.
    std::vector<std::string> refusals(const Wording& wording = Wording()) const;
    static RowWin forHits(int hits, bool chanceHit, int day, const DrawPayouts* payouts);
};

} // namespace numora
