/*
 * Carries out a statistic's view requests on the Qt main window: wait cursor, chart refresh and
 * tab switch.
 */
#include "numora/statistics/ui/WidgetStatisticsView.h"

#include "numora/statistics/ui/StatisticsChartView.h"

#include <QApplication>
#include <QTabWidget>

namespace numora {

void WidgetStatisticsView::busy(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void WidgetStatisticsView::chartChanged() {
    chart_.refresh();
}

void WidgetStatisticsView::showChartTab() {
    pages_.setCurrentWidget(&chartTab_);
}

} // namespace numora
