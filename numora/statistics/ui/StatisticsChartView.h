#pragma once

#include "numora/statistics/ChartModel.h"

#include <QFont>
#include <QWidget>

class QCategoryAxis;
class QChart;
class QChartView;
class QStackedBarSeries;
class QValueAxis;

namespace numora {

// Chart1 on the tab "Diagramm": shows the chart model as a bar chart, each
// bar in its own colour, the left axis with the model's bounds and the bottom
// axis with its title. It only shows; refresh() after the model changed.
class StatisticsChartView : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsChartView(const ChartModel& model, QWidget* parent = nullptr);

    void refresh();

    QChart* chart() const { return chart_; }
    // Series2; a stacked series so that every bar can have its own colour:
    // one bar set per colour, a bar's value in its colour's set, 0 elsewhere.
    QStackedBarSeries* series2() const { return series_; }
    QValueAxis* leftAxis() const { return leftAxis_; }
    QCategoryAxis* bottomAxis() const { return bottomAxis_; }
    // What the bar under the mouse says (its key and value), shown as a
    // tooltip over the bar; empty when the mouse rests on no bar.
    const QString& hoveredBarText() const { return hoveredBarText_; }

private:
    void showBars();
    void showBottomAxis();
    // Every key is labelled when the labels fit under the bars; otherwise
    // every second, fifth, tenth, ... key. Follows the plot area's width.
    void showKeyLabels(bool barsChanged);
    int keyLabelStep() const;
    void fitTitle();
    void showLeftAxis();
    void showBarText(bool hovered, int index);

    const ChartModel& model_;
    QChartView* view_;
    QChart* chart_;
    QStackedBarSeries* series_;
    QValueAxis* leftAxis_;
    QCategoryAxis* bottomAxis_;
    int labelStep_ = 0;
    QFont designedTitleFont_;
    QString hoveredBarText_;
};

} // namespace numora
