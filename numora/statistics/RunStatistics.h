#pragma once

#include "numora/statistics/StatisticsParts.h"
#include "numora/statistics/StatisticsView.h"

#include <array>

namespace numora {

struct TZiehung;

// How often runs of consecutive numbers (j, j+1, ...) were drawn together in
// the window; the start of the window is exclusive. Each window draw's values
// are loaded into AktuelleZiehung (its date stays) and every run is compared
// with Zettelcheck, so afterwards AktuelleZiehung holds the values of the last
// window draw and the check's results are those of the last comparison. Every
// one shows the chart tab.
class RunStatistics {
public:
    explicit RunStatistics(StatisticsParts parts, StatisticsView& view = StatisticsView::none());

    // Button2Click: pairs starting at 1..48; 48 bars; axis fixed to the values.
    void pairs();
    // Button3Click: triples starting at 1..47; 47 bars; axis fixed to the values.
    void triples();
    // Button4Click: quads tested at 1..47 (47 can never match); 49 bars, the
    // last three always 0; the axis stays automatic.
    void quads();

private:
    struct Run {
        int length;
        int lastStart;
        int barCount;
        int titleLine;
        bool fixedAxis;
    };

    void count(const Run& run);
    void loadValuesKeepingDate(const TZiehung& draw);
    void showBars(const Run& run, const std::array<int, 50>& counts);

    StatisticsParts parts_;
    StatisticsView& view_;
};

} // namespace numora
