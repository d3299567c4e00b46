#pragma once

#include "numora/statistics/StatisticsView.h"

class QTabWidget;
class QWidget;

namespace numora {

class StatisticsChartView;

// The main window's side of a statistic: the hourglass as the application's
// override cursor, Chart1 shown again after each statistic, and the tab
// "Diagramm" made the current page of the page control.
class WidgetStatisticsView final : public StatisticsView {
public:
    WidgetStatisticsView(StatisticsChartView& chart, QTabWidget& pages, QWidget& chartTab)
        : chart_(chart), pages_(pages), chartTab_(chartTab) {}

    void busy(bool on) override;
    void chartChanged() override;
    void showChartTab() override;

private:
    StatisticsChartView& chart_;
    QTabWidget& pages_;
    QWidget& chartTab_;
};

} // namespace numora
