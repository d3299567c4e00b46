#pragma once

#include "numora/draws/DayCount.h"

namespace numora {

// The draw day after `day` as the slip's files and printout reckon it: from a
// Wednesday three days on (the Saturday), from any other day two (a Saturday
// thus becomes a Monday, a Monday a Wednesday).
inline int naechsterZiehungstag(int day) {
    constexpr int kWednesday = 3;
    return day + (DayCount::weekday(day) == kWednesday ? 3 : 2);
}

} // namespace numora
