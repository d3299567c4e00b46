/*
 * Prices a slip for one draw day: rows counts the rows that hold five numbers, and each row costs
 * RowPrice's price for that day, plus kSecondDrawCents when the slip plays the second draw and the
 * day lies on or after its first day.
 */
#include "numora/analysis/SlipPrice.h"

#include "numora/analysis/RowPrice.h"
#include "numora/draws/SecondDraw.h"

namespace numora {

int SlipPrice::rows(const TTippSchein& slip) {
    int count = 0;
    for (int r = 0; r < TTippSchein::kRows; ++r)
        count += slip.fiveNumbers(r) ? 1 : 0;
    return count;
}

bool SlipPrice::secondDrawCounts(const TTippSchein& slip, int day) {
    return slip.playsSecondDraw() && day >= SecondDraw::firstDay();
}

std::int64_t SlipPrice::rowCents(const TTippSchein& slip, int day) {
    return RowPrice::ofDay(day) + (secondDrawCounts(slip, day) ? kSecondDrawCents : 0);
}

} // namespace numora
