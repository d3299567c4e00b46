#pragma once

#include "numora/draws/DayCount.h"
#include "numora/draws/DrawPayouts.h"
#include "numora/slip/TTippSchein.h"

#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// The payouts of Wednesday 19.08.2026 (main draw 14 18 21 26 44 + 7): rank 6
// pays 16,00 €; the second draw 1 4 19 22 48 pays 56.958,00 €, 383,90 €,
// 23,60 € and 3,00 € for 5, 4, 3 and 2 right.
inline numora::DrawPayouts payoutsOf19August2026() {
    numora::DrawPayouts payouts;
    payouts.day = numora::DayCount::fromCivil(2026, 8, 19);
    payouts.rankCount = 9;
    payouts.ranks[5] = {1000, 1600};
    numora::SecondDraw second;
    second.numbers = {1, 4, 19, 22, 48};
    second.ranks = {{{2, 5695800}, {275, 38390}, {11455, 2360}, {152296, 300}}};
    payouts.second = second;
    return payouts;
}

// A slip of rows "z1 z2 z3 z4 z5 c" (a row may hold fewer cells).
inline numora::TTippSchein slipOf(const std::vector<std::string>& rows, bool playsSecondDraw) {
    numora::TTippSchein slip;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::istringstream cells(rows[r]);
        std::string cell;
        for (int c = 0; cells >> cell; ++c)
            slip.setCell(static_cast<int>(r), c, cell);
    }
    slip.setPlaysSecondDraw(playsSecondDraw);
    return slip;
}

} // namespace testsupport
