#pragma once

#include "numora/statistics/ChartModel.h"

namespace numora {

// A run that uses the chart as its scratch pad (a back-test's calculations,
// the draw back-test's cleared series) gives it back as it found it, however
// the run ends: the user sees the statistic he looked at before, with its
// title in the current language.
class KeptChart {
public:
    explicit KeptChart(ChartModel& chart) : chart_(chart), before_(chart) {}
    ~KeptChart() {
        chart_ = before_;
        chart_.rewordBottomAxisTitle();
    }
    KeptChart(const KeptChart&) = delete;
    KeptChart& operator=(const KeptChart&) = delete;

private:
    ChartModel& chart_;
    const ChartModel before_;
};

} // namespace numora
