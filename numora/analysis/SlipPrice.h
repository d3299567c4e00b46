#pragma once

#include "numora/slip/TTippSchein.h"

#include <cstdint>

namespace numora {

// What a slip costs in the draw of `day`: each row with five numbers at the
// row's price of that day, plus the option "2nd tirage" where the slip plays
// it and the day has a second draw (2,20 € + 0,80 € a row from 04.11.2019).
class SlipPrice {
public:
    static constexpr std::int64_t kSecondDrawCents = 80;

    static int rows(const TTippSchein& slip);
    // The price of one row on `day`, the option included where it is played.
    static std::int64_t rowCents(const TTippSchein& slip, int day);
    static std::int64_t cents(const TTippSchein& slip, int day) {
        return rows(slip) * rowCents(slip, day);
    }
    // Whether the option costs (and wins) anything on `day`.
    static bool secondDrawCounts(const TTippSchein& slip, int day);
};

} // namespace numora
