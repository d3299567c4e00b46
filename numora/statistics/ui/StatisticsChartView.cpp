#include "numora/statistics/ui/StatisticsChartView.h"

#include "numora/slip/ui/ColourMapping.h"
#include "numora/statistics/BarText.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <map>

namespace numora {

namespace {

// Room a label needs beside its text: the chart pads each label on both sides
// and elides any text that does not fit between its neighbours.
constexpr qreal kLabelPadding = 12.0;
// A long title (the overdue question) is set smaller down to this size
// before the chart would cut it off.
constexpr qreal kSmallestTitlePointSize = 6.5;

// 1, 2 or 5 times a power of ten, giving about five whole-number ticks.
double tickInterval(double span) {
    const double rough = std::max(span / 5.0, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10.0 * power;
}

QString keyText(double x) {
    return QString::number(x, 'g', 10);
}

// Axis titles are rich text; the title's runs of blanks separate its parts
// and must not collapse, and a "<" from a language file is just a character.
QString titleMarkup(const std::string& title) {
    return QString::fromStdString(title).toHtmlEscaped().replace(QChar(0x20), QChar(0xA0));
}

} // namespace

StatisticsChartView::StatisticsChartView(const ChartModel& model, QWidget* parent)
    : QWidget(parent), model_(model), view_(new QChartView(this)), chart_(new QChart),
      series_(new QStackedBarSeries), leftAxis_(new QValueAxis), bottomAxis_(new QCategoryAxis) {
    setObjectName("Chart1");
    series_->setObjectName("Series2");
    series_->setName("Series2");
    series_->setBarWidth(0.8);
    chart_->legend()->hide();
    chart_->addSeries(series_);
    chart_->addAxis(leftAxis_, Qt::AlignLeft);
    chart_->addAxis(bottomAxis_, Qt::AlignBottom);
    series_->attachAxis(leftAxis_);
    series_->attachAxis(bottomAxis_);
    leftAxis_->setTickType(QValueAxis::TicksDynamic);
    leftAxis_->setLabelFormat("%.0f");
    bottomAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottomAxis_->setGridLineVisible(false);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setBackgroundRoundness(0);
    designedTitleFont_ = bottomAxis_->titleFont();
    // setChart releases the chart the view came with instead of deleting it.
    QChart* replaced = view_->chart();
    view_->setChart(chart_);
    delete replaced;
    view_->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // Queued: the labels and the title change the axis, which must not happen
    // while the chart is still laying itself out.
    connect(
        chart_, &QChart::plotAreaChanged, this,
        [this] {
            showKeyLabels(false);
            fitTitle();
        },
        Qt::QueuedConnection);
    connect(series_, &QAbstractBarSeries::hovered, this,
            [this](bool hovered, int index, QBarSet*) { showBarText(hovered, index); });
    refresh();
}

void StatisticsChartView::refresh() {
    // The bar under the mouse may be gone.
    showBarText(false, -1);
    showBars();
    showBottomAxis();
    showLeftAxis();
}

void StatisticsChartView::showBars() {
    series_->clear();
    const std::vector<ChartModel::Bar>& bars = model_.bars();
    std::map<Colour, QList<qreal>> valuesByColour;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        QList<qreal>& values = valuesByColour[bars[i].colour];
        values.resize(static_cast<qsizetype>(bars.size()), 0.0);
        values[static_cast<qsizetype>(i)] = bars[i].Y;
    }
    for (const auto& [colour, values] : valuesByColour) {
        auto* set = new QBarSet(QString());
        set->setColor(ColourMapping::toQColor(colour, palette()));
        set->setBorderColor(Qt::transparent);
        set->append(values);
        series_->append(set);
    }
}

void StatisticsChartView::showBottomAxis() {
    const qreal barCount = static_cast<qreal>(model_.bars().size());
    bottomAxis_->setStartValue(-0.5);
    bottomAxis_->setRange(-0.5, std::max<qreal>(barCount - 0.5, 0.5));
    bottomAxis_->setTitleText(titleMarkup(model_.bottomAxisTitle()));
    showKeyLabels(true);
    fitTitle();
}

void StatisticsChartView::fitTitle() {
    const QString title = QString::fromStdString(model_.bottomAxisTitle());
    const qreal width = chart_->plotArea().width();
    QFont font = designedTitleFont_;
    while (font.pointSizeF() > kSmallestTitlePointSize &&
           QFontMetricsF(font).horizontalAdvance(title) > width)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != bottomAxis_->titleFont())
        bottomAxis_->setTitleFont(font);
}

int StatisticsChartView::keyLabelStep() const {
    const std::vector<ChartModel::Bar>& bars = model_.bars();
    const QFontMetricsF metrics(bottomAxis_->labelsFont());
    qreal widest = 0;
    for (const ChartModel::Bar& bar : bars)
        widest = std::max(widest, metrics.horizontalAdvance(keyText(bar.X)));
    const qreal width = chart_->plotArea().width();
    for (int step : {1, 2, 5, 10, 20, 50})
        if (width / (static_cast<qreal>(bars.size()) / step + 1.0) >= widest + kLabelPadding)
            return step;
    return 100;
}

void StatisticsChartView::showKeyLabels(bool barsChanged) {
    const int step = keyLabelStep();
    if (!barsChanged && step == labelStep_)
        return;
    labelStep_ = step;
    for (const QString& label : bottomAxis_->categoriesLabels())
        bottomAxis_->remove(label);
    // Bar i stands at i and is labelled with its key when the key is a
    // multiple of the step, so that neighbouring labels never overlap.
    const std::vector<ChartModel::Bar>& bars = model_.bars();
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (std::fmod(bars[i].X, step) == 0)
            bottomAxis_->append(keyText(bars[i].X), static_cast<qreal>(i));
}

void StatisticsChartView::showLeftAxis() {
    const ChartModel::AxisBounds bounds = model_.leftAxisBounds();
    // A span of zero (all bars equal) cannot be drawn; the axis opens one unit upwards.
    const double maximum = bounds.maximum > bounds.minimum ? bounds.maximum : bounds.minimum + 1.0;
    const double interval = tickInterval(maximum - bounds.minimum);
    // Above zero the axis shows a little below its minimum, so that the lowest
    // bar stays visible as a sliver instead of looking like a missing value;
    // the model keeps the bounds the calculation reads.
    const double shown =
        bounds.minimum > 0 ? bounds.minimum - (maximum - bounds.minimum) * 0.03 : bounds.minimum;
    leftAxis_->setTickAnchor(std::ceil(bounds.minimum / interval) * interval);
    leftAxis_->setTickInterval(interval);
    leftAxis_->setRange(shown, maximum);
}

// The text stands just above the bar's top, so that it never covers the bar
// it names. Only a tooltip: the axes keep their bounds.
void StatisticsChartView::showBarText(bool hovered, int index) {
    if (!hovered || index < 0 || static_cast<std::size_t>(index) >= model_.count()) {
        hoveredBarText_.clear();
        QToolTip::hideText();
        return;
    }
    const auto bar = static_cast<std::size_t>(index);
    hoveredBarText_ = QString::fromStdString(BarText::text(model_, bar));
    const QPointF top = chart_->mapToPosition(QPointF(index, model_.yValue(bar)), series_);
    const QPoint shown =
        view_->viewport()->mapToGlobal(view_->mapFromScene(chart_->mapToScene(top)));
    QToolTip::showText(shown, hoveredBarText_, view_);
}

} // namespace numora
