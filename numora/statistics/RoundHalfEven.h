#pragma once

#include <cmath>

namespace numora {

// Round as Numora always rounds for display: to the nearest integer, a half
// to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the floating-point
// rounding mode is.
inline double roundHalfEven(double value) {
    const double nearest = std::round(value);
    if (std::fabs(value - std::trunc(value)) != 0.5)
        return nearest;
    return 2.0 * std::round(value / 2.0);
}

} // namespace numora
