// Chart1 on the tab "Diagramm" of the main window and the controls on every
// tab that draw a statistic into it. With QUELLMAR_CHART_PICTURES=DIR set,
// the window with the frequency chart of the real history is saved there.
#include "numora/shell/ui/TForm1.h"
#include "numora/statistics/ui/StatisticsChartView.h"
#include "support/NamedControl.h"
#include "support/DrawFixture.h"
#include "support/ModalHandler.h"
#include "support/OperatorHistory.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TempFolder.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QDateEdit>
#include <QDir>
#include <QMessageBox>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using numora::DayCount;
using testsupport::draw;

namespace {

// Makes every page that holds `control` the current one, as a user would
// before clicking it.
void showPagesOf(QWidget* control) {
    // Walks up from the control; at each QStackedWidget ancestor it makes the child on the path
    // current, so every enclosing page is shown.
    for (QWidget* child = control; child->parentWidget(); child = child->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget()))
            stack->setCurrentWidget(child);
}

// Bars of Series2 as the widget shows them: each bar set holds every key.
int shownBars(const numora::StatisticsChartView& chart) {
    const QList<QBarSet*> sets = chart.series2()->barSets();
    // Every bar set holds all keys, so the first set's count is the number of bars shown; with no
    // set it is 0.
    return sets.isEmpty() ? 0 : static_cast<int>(sets.first()->count());
}

} // namespace

class DiagrammTabTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TempFolder> folder;
    std::vector<std::filesystem::path> played;
    std::unique_ptr<numora::TForm1> window;

    template <class Widget> Widget* control(const QString& name) {
        return testsupport::namedControl<Widget>(*window, name);
    }
    QTabWidget* pages() { return control<QTabWidget>("PageControl1"); }
    void click(const QString& name) {
        QWidget* widget = control<QWidget>(name);
        showPagesOf(widget);
        // A control on a hidden page fails the test here before any click is sent.
        QVERIFY2(widget->isVisible(), qPrintable(name));
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    const numora::ChartModel& model() { return window->session().chart; }

private slots:
    void init() {
        // Each test gets a fresh folder and window, so charts and files from one test never reach
        // the next.
        folder = std::make_unique<testsupport::TempFolder>();
        // Cross sums 15, 38 and 108; pairs at 1..4 and 3..5, triples at 1..3
        // and 3..4, quads at 1, 2 and 3; chance 4 twice.
        numora::DrawFile(folder->path())
            .rewrite({draw(2008, 10, 8, {1, 2, 3, 4, 5}, 1),
                      draw(2008, 10, 11, {3, 4, 5, 6, 20}, 4),
                      draw(2008, 10, 13, {3, 12, 22, 30, 41}, 4)},
                     numora::DrawFile::kEntryTemporary);
        played.clear();
        // The sound player records into played, which is cleared just before.
        window = std::make_unique<numora::TForm1>(
            folder->path(), std::make_unique<testsupport::RecordingSoundPlayer>(played));
        // The picker is set to the last fixture draw, so all three draws are in the window.
        window->session().display.setPickerDay(DayCount::fromCivil(2008, 10, 13));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        // The window is destroyed before the folder whose files it uses.
        window.reset();
        folder.reset();
    }

    void controlsDrawTheirStatisticAndShowTheChartTab_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("bar");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("title");
        // Cross sums 15, 38 and 108 average 161 / 3 = 53.67, shown as 54.
        const QString frequency = "Zahlenverteilung     Ziehungen: 3    Quersumme: 54";
        // The start is exclusive, and every draw is after it here.
        const QString crossSums = "Quersummenverteilung     Ziehungen3    Quersumme: 54";
        const QString overdue =
            "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?";
        const QString chanceOverdue = "Welche Powerballzahl wurde am längsten nicht gezogen?";
        const QString chances = "Wie oft wurden die einzelnen Sternenzahlen gezogen?";
        const QString pairs = "Ziehungen: 3   Paare gefunden:7";
        const QString triples = "Ziehungen: 3   Dreier gefunden:5";
        const QString quads = "Ziehungen: 3   Vierer gefunden:3";
        struct Row {
            const char* name;
            int bars;
            int bar;
            double value;
            QString title;
        };
        // Several controls on different pages draw the same statistic. Each row gives the control,
        // the bar count, a bar index and its value: for example, Button5's bar 0 is number 1,
        // drawn only in the first of 3 draws, so it is 3, and SpeedButton22's bar 48 is number 49,
        // never drawn, so it is N + 1 = 4.
        const Row rows[] = {
            {"SpeedButton2", 49, 2, 3, frequency},
            {"SpeedButton26", 49, 2, 3, frequency},
            {"SpeedButton9", 94, 0, 1, crossSums},
            {"Label88", 94, 93, 1, crossSums},
            {"Button5", 49, 0, 3, overdue},
            {"SpeedButton19", 49, 2, 1, overdue},
            {"SpeedButton22", 49, 48, 4, overdue},
            {"SpeedButton20", 10, 3, 2, chances},
            {"Superselten", 10, 0, 1, chances},
            {"Button8", 10, 3, 1, chanceOverdue},
            {"SpeedButton21", 10, 0, 3, chanceOverdue},
            {"SuperAus", 10, 1, 3, chanceOverdue},
            {"Button2", 48, 2, 2, pairs},
            {"SpeedButton1", 48, 3, 2, pairs},
            {"Label89", 48, 0, 1, pairs},
            {"SpeedButton23", 48, 4, 1, pairs},
            {"Button3", 47, 2, 2, triples},
            {"SpeedButton3", 47, 3, 1, triples},
            {"Label91", 47, 0, 1, triples},
            {"SpeedButton24", 47, 46, 0, triples},
            {"Button4", 49, 0, 1, quads},
            {"SpeedButton12", 49, 2, 1, quads},
            {"Label90", 49, 1, 1, quads},
            {"SpeedButton25", 49, 46, 0, quads},
        };
        for (const Row& row : rows)
            QTest::newRow(row.name) << row.name << row.bars << row.bar << row.value << row.title;
    }
    void controlsDrawTheirStatisticAndShowTheChartTab() {
        QFETCH(QString, name);
        QFETCH(int, bars);
        QFETCH(int, bar);
        QFETCH(double, value);
        QFETCH(QString, title);
        click(name);
        // Checks the model first; the widget-side checks follow.
        QCOMPARE(static_cast<int>(model().count()), bars);
        QCOMPARE(model().yValue(static_cast<std::size_t>(bar)), value);
        QCOMPARE(QString::fromStdString(model().bottomAxisTitle()), title);
        // Every one of these controls ends on the chart tab.
        QCOMPARE(pages()->currentWidget(), window->diagrammPage());
        // The widget shows as many bars as the model holds.
        QCOMPARE(shownBars(window->chart1()), bars);
        QVERIFY(!window->chart1().bottomAxis()->titleText().isEmpty());
        // The busy cursor is gone once the statistic ends.
        QVERIFY(!QApplication::overrideCursor());
    }

    void slipDistributionCountsTheGridAndShowsTheChartTab() {
        const int row[] = {7, 3, 45, 12, 30, 4};
        for (int column = 0; column < 6; ++column)
            window->session().slip.setCell(0, column, std::to_string(row[column]));
        // The slip is shown so its button becomes reachable.
        window->showSlip();
        click("Button6");
        QCOMPARE(model().count(), std::size_t(49));
        // Each value of the row, the sixth one included, adds 1 to its own bar.
        for (const int number : row)
            QCOMPARE(model().yValue(std::size_t(number - 1)), 1.0);
        QCOMPARE(model().yValue(0), 0.0);
        QCOMPARE(QString::fromStdString(model().bottomAxisTitle()),
                 QString("Zahlenverteilung des Tippes"));
        QCOMPARE(pages()->currentWidget(), window->diagrammPage());
    }

    // The frequency counts a draw on the start date; the cross sums do not.
    void startdatumFromItsPickerNarrowsTheWindow() {
        // Changing the picker writes Startdatum directly.
        control<QDateEdit>("DateTimePicker2")->setDate(QDate(2008, 10, 11));
        QCOMPARE(window->session().Startdatum, DayCount::fromCivil(2008, 10, 11));
        click("SpeedButton2");
        QCOMPARE(QString::fromStdString(model().bottomAxisTitle()),
                 QString("Zahlenverteilung     Ziehungen: 2    Quersumme: 73"));
        QCOMPARE(model().yValue(0), 0.0);
        click("SpeedButton9");
        // The exclusive start also drops the draw on the new start day, so only sum 108 remains.
        QCOMPARE(model().count(), std::size_t(1));
        QCOMPARE(model().bars().front().X, 108.0);
    }

    void drawFileErrorIsReportedAndTheCursorComesBack() {
        click("SpeedButton2");
        const std::filesystem::path drawFile = folder->path() / "Numora.dat";
        std::filesystem::remove(drawFile);
        // A directory takes the draw file's name, so reading it fails.
        std::filesystem::create_directory(drawFile);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString message;
        // The modal handler records the message box's icon and text, then closes it so the click
        // returns.
        testsupport::whenModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                icon = box->icon();
                message = box->text();
            }
            modal->close();
        });
        click("Button2");
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY2(message.contains("Numora.dat"), qPrintable(message));
        QVERIFY(!QApplication::overrideCursor());
        // The window stays usable: the next statistic runs once the file is back.
        std::filesystem::remove(drawFile);
        numora::DrawFile(folder->path())
            .rewrite({draw(2008, 10, 8, {1, 2, 3, 4, 5}, 1)}, numora::DrawFile::kEntryTemporary);
        // The draw 1..5 has pairs at 1, 2, 3 and 4: 4 in all.
        click("Button2");
        QCOMPARE(QString::fromStdString(model().bottomAxisTitle()),
                 QString("Ziehungen: 1   Paare gefunden:4"));
    }

    void diagrammButtonsPutTheirHintsIntoTheStatusBar() {
        // Sending an enter event to a button is enough to put its hint into status panel 1.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(control<QWidget>("SpeedButton2"), &enter);
        QCOMPARE(window->statusText(1), QString("Verteilung der gezogenen Zahlen"));
        QApplication::sendEvent(control<QWidget>("Button6"), &enter);
        QCOMPARE(window->statusText(1),
                 QString("Hier sehen Sie im Diagramm welche Zahlen wie oft gezogen wurden"));
    }

    // At the window's designed size the chart takes most of its tab.
    void frequencyOfTheRealHistoryFillsTheTab() {
        // The old window goes before a new folder with the full history replaces its folder.
        window.reset();
        folder = std::make_unique<testsupport::TempFolder>();
        testsupport::importOperatorHistory(numora::DrawFile(folder->path()));
        window = std::make_unique<numora::TForm1>(
            folder->path(), std::make_unique<testsupport::RecordingSoundPlayer>(played));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The picker is moved to the last history day after the window is shown.
        window->session().display.setPickerDay(DayCount::fromCivil(2026, 8, 19));
        click("SpeedButton2");
        // Every page, the chart tab with its row of buttons too, fits the designed width.
        QCOMPARE(window->width(), 532);
        const numora::StatisticsChartView& chart = window->chart1();
        QCOMPARE(shownBars(chart), 49);
        QTRY_VERIFY(chart.bottomAxis()->count() > 0);
        // The chart must fill more than nine tenths of the page's width and three quarters of its
        // height.
        QVERIFY(chart.width() > window->diagrammPage()->width() * 9 / 10);
        QVERIFY(chart.height() > window->diagrammPage()->height() * 3 / 4);

        QTest::qWait(100); // the chart lays itself out in posted events
        const QString pictures = qEnvironmentVariable("QUELLMAR_CHART_PICTURES");
        // The picture is saved only when QUELLMAR_CHART_PICTURES names a directory.
        if (!pictures.isEmpty())
            QVERIFY(window->grab().save(QDir(pictures).filePath("diagramm-tab.png")));
    }
};

QTEST_MAIN(DiagrammTabTest)
#include "DiagrammTabTest.moc"
