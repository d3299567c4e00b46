#pragma once

#include "numora/draws/DayCount.h"

namespace testsupport {

// The day the window tests take as "today": a Monday, so that the draws of
// the Saturday and the Wednesday before lie in the past, whatever day the
// suite runs on.
inline int fixedToday() {
    return numora::DayCount::fromCivil(2026, 12, 14);
}

inline numora::DayCount::Today fixedTodayClock() {
    return [] { return fixedToday(); };
}

} // namespace testsupport
