/*
 * Supplies none(): one shared view, built on first call, whose hooks ignore every request.
 */
#include "numora/statistics/StatisticsView.h"

namespace numora {

namespace {

class NoView final : public StatisticsView {
public:
    void busy(bool) override {}
    void chartChanged() override {}
    void showChartTab() override {}
};

} // namespace

StatisticsView& StatisticsView::none() {
    static NoView view;
    return view;
}

} // namespace numora
