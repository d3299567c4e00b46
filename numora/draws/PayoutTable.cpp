/*
 * Looks up and amends the payouts kept by day; a second draw joins only a day already added,
 * replacing any earlier one.
 */
#include "numora/draws/PayoutTable.h"

namespace numora {

const DrawPayouts* PayoutTable::find(int day) const {
    const auto found = byDay_.find(day);
    return found == byDay_.end() ? nullptr : &found->second;
}

bool PayoutTable::setSecondDraw(int day, const SecondDraw& second) {
    const auto found = byDay_.find(day);
    if (found == byDay_.end())
        return false;
    found->second.second = second;
    return true;
}

} // namespace numora
