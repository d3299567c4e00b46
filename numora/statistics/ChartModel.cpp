/*
 * Holds the chart's bars and left-axis settings. The axis bounds are read either from the fixed
 * limits or from the current bars.
 */
#include "numora/statistics/ChartModel.h"

#include <algorithm>

namespace numora {

void ChartModel::addBar(double x, double y, Colour colour) {
    bars_.push_back(Bar{x, y, colour});
}

void ChartModel::fixLeftAxis(double provisionalMinimum, double lowest, double highest) {
    // The order matters, as the header explains: first the provisional minimum, then the maximum,
    // then the real minimum.
    setLeftAxisMinimum(provisionalMinimum);
    setLeftAxisMaximum(highest);
    setLeftAxisMinimum(lowest);
    setLeftAxisAutomatic(false);
}

ChartModel::AxisBounds ChartModel::leftAxisBounds() const {
    if (leftAutomatic_)
        return automaticBounds();
    return AxisBounds{leftMinimum_, leftMaximum_};
}

ChartModel::AxisBounds ChartModel::automaticBounds() const {
    // Starting at 0 and 0 keeps the zero origin inside the span; bars 3 and 7 give 0..7.
    AxisBounds bounds;
    for (const Bar& bar : bars_) {
        bounds.minimum = std::min(bounds.minimum, bar.Y);
        bounds.maximum = std::max(bounds.maximum, bar.Y);
    }
    return bounds;
}

} // namespace numora
