#pragma once

#include "numora/statistics/ChartModel.h"

#include <cstddef>
#include <string>

namespace numora {

// What a bar of the chart says when the mouse rests on it: its key, named
// after what the statistic counts, and its value; for the runs of
// consecutive numbers the run's numbers ("Paar 12, 13: 7").
class BarText {
public:
    // Throws std::out_of_range for an index past the last bar.
    static std::string text(const ChartModel& chart, std::size_t index);
};

} // namespace numora
