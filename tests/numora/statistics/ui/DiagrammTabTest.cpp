// Chart1 on the tab "Diagramm" of the main window at the window's own size,
// showing the real history. With QUELLMAR_CHART_PICTURES=DIR set, the whole
// window is saved there as a picture.
#include "numora/shell/ui/TForm1.h"
#include "numora/statistics/NumberStatistics.h"
#include "numora/statistics/ui/StatisticsChartView.h"
#include "numora/statistics/ui/WidgetStatisticsView.h"
#include "support/OperatorHistory.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TempFolder.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QLayout>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QtTest>

class DiagrammTabTest : public QObject {
    Q_OBJECT

private slots:
    void overdueChartShowsItsTabAtTheWindowsSize();
};

void DiagrammTabTest::overdueChartShowsItsTabAtTheWindowsSize() {
    testsupport::TempFolder folder;
    testsupport::importOperatorHistory(numora::DrawFile(folder.path()));
    std::vector<std::filesystem::path> played;
    numora::TForm1 form(folder.path(), std::make_unique<testsupport::RecordingSoundPlayer>(played));
    auto* pages = form.findChild<QTabWidget*>("PageControl1");
    QVERIFY(pages);
    auto* chart = new numora::StatisticsChartView(form.session().chart);
    form.diagrammPage()->layout()->addWidget(chart);
    numora::WidgetStatisticsView view(*chart, *pages, *form.diagrammPage());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    form.session().display.setPickerDay(numora::DayCount::fromCivil(2026, 8, 19));
    numora::NumberStatistics(form.session(), view).overdue();
    QCOMPARE(pages->currentWidget(), form.diagrammPage());
    QCOMPARE(chart->series2()->barSets().first()->count(), 49);
    QTRY_VERIFY(chart->bottomAxis()->count() > 0);
    // The chart fills most of the tab.
    QVERIFY(chart->width() > form.diagrammPage()->width() * 9 / 10);
    QVERIFY(chart->height() > form.diagrammPage()->height() / 2);

    QTest::qWait(100); // the chart lays itself out in posted events
    const QString pictures = qEnvironmentVariable("QUELLMAR_CHART_PICTURES");
    if (!pictures.isEmpty())
        QVERIFY(form.grab().save(QDir(pictures).filePath("diagramm-tab.png")));
}

QTEST_MAIN(DiagrammTabTest)
#include "DiagrammTabTest.moc"
