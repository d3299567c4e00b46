/*
 * Drives StatisticsChartView with hand-built ChartModel contents and checks what the chart shows:
 * one bar set per colour, a left axis range derived from the model, bottom labels thinned to the
 * width, the hover text and tooltip, and the QObject count after the view is destroyed. Each test
 * fills its model before it constructs the view or before it calls refresh(), and reads the
 * results after layout where needed. One test drives the chart through WidgetStatisticsView for
 * the wait cursor and tab switching. Another runs the real statistics over an imported history and
 * counts bar pixels in a grabbed image. With QUELLMAR_CHART_PICTURES set, pictures of the charts
 * are saved to that folder.
 */
#include "numora/statistics/ui/StatisticsChartView.h"

#include "numora/shell/NumoraSession.h"
#include "numora/statistics/StatisticRunner.h"
#include "numora/statistics/ui/WidgetStatisticsView.h"
#include "support/OperatorHistory.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QLegend>
#include <QPainter>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QValueAxis>
#include <QtTest>

using numora::ChartModel;
using numora::Colour;
using numora::StatisticsChartView;

// Qt's object hooks (the table debugging tools hook into): every QObject
// calls the hook at its construction and its destruction.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

// Slots of qtHookData that take the counting functions below; only leavesNoObjectBehind writes
// them, and it clears both again.
constexpr int kAddQObjectHook = 3;
constexpr int kRemoveQObjectHook = 4;
// Constructions minus destructions of QObjects while the hooks are installed; it is zeroed first,
// so a balanced run ends at 0.
int liveObjects = 0;

void objectAdded(QObject*) {
    ++liveObjects;
}
void objectRemoved(QObject*) {
    --liveObjects;
}

} // namespace

class StatisticsChartViewTest : public QObject {
    Q_OBJECT

private slots:
    void namesAndEmptyStart();
    void showsEachBarInItsColourWithTheModelsAxis();
    void zeroSpanAxisOpensUpwards();
    void keyLabelsFollowTheWidth();
    void widgetViewSwitchesTabCursorAndChart();
    void hoveringABarShowsItsKeyAndValue();
    void realChartsAreReadable();
    void leavesNoObjectBehind();

private:
    // The title as the user reads it.
    static QString titleShown(const StatisticsChartView& view) {
        // The axis title is HTML, so it is turned into plain text, and each non-breaking space
        // (U+00A0) becomes an ordinary one; expected titles can then use plain spaces and a
        // literal '<'.
        return QTextDocumentFragment::fromHtml(view.bottomAxis()->titleText())
            .toPlainText()
            .replace(QChar(0xA0), ' ');
    }
    // Copies a bar set's values in index order, one per category, so whole columns compare at
    // once.
    static QList<qreal> setValues(const QBarSet* set) {
        QList<qreal> values;
        for (int i = 0; i < set->count(); ++i)
            values.append(set->at(i));
        return values;
    }
};

// An empty model gives fixed object names, a hidden legend, no bar sets and a left axis of 0..1.
void StatisticsChartViewTest::namesAndEmptyStart() {
    ChartModel model;
    StatisticsChartView view(model);
    QCOMPARE(view.objectName(), QString("Chart1"));
    QCOMPARE(view.series2()->objectName(), QString("Series2"));
    QVERIFY(!view.chart()->legend()->isVisible());
    QCOMPARE(view.series2()->count(), 0);
    QCOMPARE(view.leftAxis()->min(), 0.0);
    QCOMPARE(view.leftAxis()->max(), 1.0);
}

void StatisticsChartViewTest::showsEachBarInItsColourWithTheModelsAxis() {
    ChartModel model;
    model.addBar(1, 5, Colour::Green);
    model.addBar(2, 7, Colour::Red);
    model.addBar(3, 3, Colour::Red);
    model.fixLeftAxis(0, 3, 7);
    model.setBottomAxisTitle("Ziehungen: 12   <Paare> gefunden:7");
    StatisticsChartView view(model);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Three bars in two colours give two bar sets; each set covers every category and holds 0
    // where the bar belongs to the other colour.
    QCOMPARE(view.series2()->count(), 2);
    QMap<QRgb, QList<qreal>> byColour;
    for (QBarSet* set : view.series2()->barSets())
        byColour[set->color().rgb()] = setValues(set);
    // Green is drawn as (0,128,0) and red as (255,0,0); realChartsAreReadable counts pixels of
    // exactly these colours.
    QCOMPARE(byColour[QColor(0, 128, 0).rgb()], (QList<qreal>{5, 0, 0}));
    QCOMPARE(byColour[QColor(255, 0, 0).rgb()], (QList<qreal>{0, 7, 3}));
    // Three percent of the span below the minimum, so the lowest bar shows.
    QCOMPARE(view.leftAxis()->min(), 3.0 - 4 * 0.03);
    QCOMPARE(view.leftAxis()->max(), 7.0);
    // The labels are set during layout, so the comparison is retried until it holds.
    QTRY_COMPARE(view.bottomAxis()->categoriesLabels(), (QStringList{"1", "2", "3"}));
    QCOMPARE(titleShown(view), QString("Ziehungen: 12   <Paare> gefunden:7"));

    // Only refresh() shows the new model: one bar of height 2 on an automatic axis gives 0..2.
    model.clear();
    model.addBar(1, 2);
    model.setLeftAxisAutomatic(true);
    view.refresh();
    QCOMPARE(view.series2()->count(), 1);
    QCOMPARE(view.leftAxis()->min(), 0.0);
    QCOMPARE(view.leftAxis()->max(), 2.0);
}

// A fixed axis of 1..1 has no span; the test expects the maximum raised to 2 and the minimum
// lowered by 3% of the new span of 1, to 0.97.
void StatisticsChartViewTest::zeroSpanAxisOpensUpwards() {
    ChartModel model;
    for (int k = 1; k <= 49; ++k)
        model.addBar(k, 1);
    model.fixLeftAxis(0, 1, 1);
    StatisticsChartView view(model);
    QCOMPARE(view.leftAxis()->min(), 1.0 - 0.03);
    QCOMPARE(view.leftAxis()->max(), 2.0);
}

// 49 bars of height k % 7: a wide view labels every key, and a narrow one keeps only multiples of
// a step.
void StatisticsChartViewTest::keyLabelsFollowTheWidth() {
    ChartModel model;
    for (int k = 1; k <= 49; ++k)
        model.addBar(k, k % 7);
    StatisticsChartView view(model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.resize(1800, 500);
    QTRY_COMPARE(view.bottomAxis()->count(), 49);

    view.resize(500, 400);
    QTRY_VERIFY(view.bottomAxis()->count() < 49);
    const QStringList labels = view.bottomAxis()->categoriesLabels();
    // Keys start at 1 and every label is a multiple of the step, so the first label is the step
    // itself, for example 5 if every fifth key is labelled.
    const int step = labels.first().toInt();
    QVERIFY(step > 1);
    for (const QString& label : labels)
        QCOMPARE(label.toInt() % step, 0);
    // Each label stands under its own bar.
    QCOMPARE(view.bottomAxis()->endValue(labels.first()), step - 1.0);

    // Cross sums from 38: the first label is a multiple of the step, not 38.
    model.clear();
    // 178 keys from 38 to 215, where key k's bar stands at category index k - 38.
    for (int sum = 38; sum <= 215; ++sum)
        model.addBar(sum, sum % 7);
    view.resize(880, 470);
    view.refresh();
    QTRY_VERIFY(view.bottomAxis()->count() < 60);
    const QString first = view.bottomAxis()->categoriesLabels().first();
    // A label's end value is the index of its key's bar, so a first label of 40 would stand at 2.
    QCOMPARE(view.bottomAxis()->endValue(first), first.toInt() - 38.0);
    QVERIFY(first.toInt() % 10 == 0);
}

// Through Qt parenting, chartTab owns the chart and the tab widget owns both pages, so nothing
// here is deleted by hand.
void StatisticsChartViewTest::widgetViewSwitchesTabCursorAndChart() {
    ChartModel model;
    QTabWidget pages;
    auto* overview = new QWidget;
    auto* chartTab = new QWidget;
    pages.addTab(overview, "Tipp-Übersicht");
    pages.addTab(chartTab, "Diagramm");
    auto* chart = new StatisticsChartView(model, chartTab);
    numora::WidgetStatisticsView statisticsView(*chart, pages, *chartTab);

    statisticsView.busy(true);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    model.addBar(1, 4);
    statisticsView.chartChanged();
    QCOMPARE(chart->series2()->count(), 1);
    statisticsView.showChartTab();
    QCOMPARE(pages.currentWidget(), chartTab);
    // The wait cursor is an application-wide override; restoring it leaves the override stack
    // empty for later tests.
    statisticsView.busy(false);
    QVERIFY(!QApplication::overrideCursor());
}

// The real history's charts at the size of the tab: the 49 bars of the
// frequency chart span 255..327 over the whole height, primes red.
// The mouse on a pair's bar: a tooltip with the pair's numbers and count; the
// axis stays as the statistic set it; off the bars the text goes.
void StatisticsChartViewTest::hoveringABarShowsItsKeyAndValue() {
    // 48 pair bars keyed by their first number, each of height 2 except key 7 with height 9, on a
    // fixed axis of 2..9.
    ChartModel model;
    model.setKeys(ChartModel::Keys::Pair);
    for (int start = 1; start <= 48; ++start)
        model.addBar(start, start == 7 ? 9 : 2);
    model.fixLeftAxis(0, 2, 9);
    StatisticsChartView view(model);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* chartView = view.findChild<QChartView*>();
    QVERIFY(chartView);
    // Maps a point in the series' value coordinates (category index, value) through the chart's
    // scene to viewport pixels of the QChartView.
    const auto at = [&](qreal x, qreal y) {
        const QPointF scene =
            view.chart()->mapToScene(view.chart()->mapToPosition(QPointF(x, y), view.series2()));
        return chartView->mapFromScene(scene);
    };
    const qreal minimum = view.leftAxis()->min();
    const qreal maximum = view.leftAxis()->max();

    // Index 6 is key 7's bar, and 4.5 lies inside its height of 9, so the hover names the pair 7,
    // 8 and the value 9.
    QTest::mouseMove(chartView->viewport(), at(6, 4.5));
    QTRY_COMPARE(view.hoveredBarText(), QString("Paar 7, 8: 9"));
    QTRY_COMPARE(QToolTip::text(), QString("Paar 7, 8: 9"));
    // Hovering must leave the axis range taken before it unchanged.
    QCOMPARE(view.leftAxis()->min(), minimum);
    QCOMPARE(view.leftAxis()->max(), maximum);

    // Index 20 holds key 21 with height 2, and 8 lies above that bar, so the hover text clears.
    QTest::mouseMove(chartView->viewport(), at(20, 8));
    QTRY_COMPARE(view.hoveredBarText(), QString());

    const QString pictures = qEnvironmentVariable("QUELLMAR_CHART_PICTURES");
    QTest::mouseMove(chartView->viewport(), at(6, 4.5));
    QTRY_VERIFY(QToolTip::isVisible());
    if (!pictures.isEmpty()) {
        // The tooltip is a window of its own: drawn onto the chart's picture
        // where it stands.
        QImage image = view.grab().toImage();
        QPainter painter(&image);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible())
                painter.drawPixmap(view.mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))),
                                   widget->grab());
        painter.end();
        QVERIFY(image.save(QDir(pictures).filePath("chart-hover.png")));
    }
}

// Runs four real statistics over the imported history with a fixed picker day and checks that
// enough bar pixels of each colour reach the screen.
void StatisticsChartViewTest::realChartsAreReadable() {
    testsupport::TempFolder folder;
    numora::NumoraSession session(folder.path());
    testsupport::importOperatorHistory(session.drawFile);
    session.display.setPickerDay(numora::DayCount::fromCivil(2026, 8, 19));
    StatisticsChartView view(session.chart);
    view.resize(880, 470);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QString pictures = qEnvironmentVariable("QUELLMAR_CHART_PICTURES");
    using Kind = numora::StatisticRunner::Kind;
    // Expected bars per colour; each must show at least 8 pixels, so the frequency chart needs at
    // least 120 red and 272 green pixels.
    struct Picture {
        Kind kind;
        const char* name;
        int redBars, greenBars;
    };
    // The overdue chart comes last: its title has the umlauts.
    for (const Picture& picture :
         {Picture{Kind::Frequency, "frequency", 15, 34},
          Picture{Kind::CrossSum, "crosssum", 0, 100}, Picture{Kind::Quads, "quads", 0, 2},
          Picture{Kind::Overdue, "overdue", 10, 25}}) {
        // The statistic fills the model that the view was built on, and refresh() redraws from it.
        numora::StatisticRunner::run(picture.kind, session.statisticsParts());
        view.refresh();
        QTest::qWait(100); // the chart lays itself out in posted events
        const QImage image = view.grab().toImage();
        if (!pictures.isEmpty())
            QVERIFY(image.save(QDir(pictures).filePath(QString("chart-%1.png").arg(picture.name))));
        int red = 0;
        int green = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Only exact colour matches count, so blended edge pixels are left out.
                const QColor pixel = image.pixelColor(x, y);
                red += pixel == QColor(255, 0, 0);
                green += pixel == QColor(0, 128, 0);
            }
        // Every bar that stands above the axis minimum is a few pixels wide and tall.
        QVERIFY2(red >= picture.redBars * 8, qPrintable(QString("%1 red pixels").arg(red)));
        QVERIFY2(green >= picture.greenBars * 8, qPrintable(QString("%1 green pixels").arg(green)));
    }
    // The expected title is built with fromUtf8 because its umlauts are UTF-8 bytes in the source.
    QCOMPARE(titleShown(view),
             QString::fromUtf8(
                 "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?"));
}

// Every object the view made goes with it; the chart that its chart view
// came with, replaced by Chart1's own, among them.
void StatisticsChartViewTest::leavesNoObjectBehind() {
    ChartModel model;
    // The first chart fills caches that live as long as the program.
    { StatisticsChartView warmUp(model); }
    // The warm-up's deleteLater requests run now, so their destruction is not counted once the
    // hooks are in.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The counter starts at zero just before the hooks go in, so only the measured view's objects
    // count.
    liveObjects = 0;
    qtHookData[kAddQObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[kRemoveQObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
    { StatisticsChartView view(model); }
    // Objects the view queued with deleteLater are destroyed here; without this step they would
    // still count as live.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The hooks come out before the comparison, so objects made afterwards are not counted.
    qtHookData[kAddQObjectHook] = 0;
    qtHookData[kRemoveQObjectHook] = 0;
    QCOMPARE(liveObjects, 0);
}

// Supplies main() with the QApplication the widget tests need and runs the private slots.
QTEST_MAIN(StatisticsChartViewTest)
#include "StatisticsChartViewTest.moc"
