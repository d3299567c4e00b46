/*
 * Checks the main window's start and close through the real TForm1, with settings kept in a
 * temporary folder and a fixed clock for today. Each test builds a window the way start() does: a
 * counting settings store, a recording sound player, FormCreate, then applyLanguage and
 * showTodaysDraw. Some tests first seed the settings or write Numora.dat themselves. After
 * closing, the tests read the saved values back through a new FileRegistryStore. init and cleanup
 * give every test its own settings and program folders, so nothing carries over between tests
 * except what a test writes itself.
 */
#include "numora/draws/ui/DayCountDate.h"
#include "numora/online/ui/OnlineSubmission.h"
#include "numora/shell/Einstellungen.h"
#include "numora/shell/HerstellerSeite.h"
#include "numora/shell/ui/ProcessFormats.h"
#include "numora/shell/ui/TForm1.h"
#include "numora/statistics/ui/StatisticsChartView.h"
#include "platform/registry/FileRegistryStore.h"
#include "support/DrawFixture.h"
#include "support/FixedToday.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QBarSet>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <fstream>
#include <memory>
#include <utility>

using numora::DayCount;
using numora::HerstellerSeite;
using numora::TForm1;
using quellmar::RegistryType;

namespace {

// Settings key that both the window and the tests' own stores write under and read from.
const std::string kKey = numora::kEinstellungenSchluessel;
// Date that DateTimePicker2 must show on a first start, when no saved settings exist.
const QDate kDesignedStartdatum(2008, 10, 6);

// The settings file that counts the saves of the main window.
class CountingStore : public quellmar::FileRegistryStore {
public:
    // Number of window saves seen, so a test can check that a close saves exactly once.
    int saves = 0;
    void setValues(const std::string& key, const quellmar::RegistryNamedValues& values) override {
        // A window save writes one batch whose first value is "Chekcbox1", so only such batches
        // count. Other writes, such as a single seeded value, leave the counter alone but still
        // reach the file below.
        if (!values.empty() && values.front().first == "Chekcbox1")
            ++saves;
        FileRegistryStore::setValues(key, values);
    }
};

// One value that a close must leave in the store: its name, its registry type and, for binary
// values, its length.
struct ExpectedValue {
    std::string name;
    RegistryType type;
    std::size_t bytes = 0; // binary values only
};

// Every value the close writes, with its type.
std::vector<ExpectedValue> everyStoredValue() {
    // The list is built in the order of the saved groups. The test checks the total count against
    // it, so a name added here must also be written by the close.
    std::vector<ExpectedValue> values;
    const auto add = [&values](const std::string& name, RegistryType type, std::size_t bytes = 0) {
        values.push_back({name, type, bytes});
    };
    // Boxes 1 to 31 without 17 and 21 give 29 Dword names.
    for (int box = 1; box <= 31; ++box)
        if (box != 17 && box != 21)
            add("Chekcbox" + std::to_string(box), RegistryType::Dword);
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "height", "width",
                             "Sprache", "TippTop", "TippLeft", "Browser", "Land", "RadioF8",
                             "OnlineRadio", "DruckFontColor", "DruckFontSize"})
        add(name, RegistryType::Dword);
    // The 19 spin boxes UpDown1 to UpDown19 are saved as Dwords.
    for (int upDown = 1; upDown <= 19; ++upDown)
        add("UpDown" + std::to_string(upDown), RegistryType::Dword);
    // One String value per slip cell, kRows times kCells in all, named by TTippSchein::cellName.
    for (int row = 0; row < numora::TTippSchein::kRows; ++row)
        for (int cell = 0; cell < numora::TTippSchein::kCells; ++cell)
            add(numora::TTippSchein::cellName(row, cell), RegistryType::String);
    // The slip's option "2nd tirage".
    add("ZweiteZiehungBox", RegistryType::Dword);
    for (const char* name : {"ZWEIPREIS", "EINPREIS", "URLEdit", "ProxyHostEdit", "ProxyPortEdit",
                             "DruckFontName", "ZiehungsServer", "Reihenpreis", "Ziehungsquelle",
                             "ZiehungsArchiv1", "ZiehungsArchiv2", "ZiehungsArchiv3",
                             "ZiehungsArchiv4"})
        add(name, RegistryType::String);
    // Edit1F8 to Edit15F8 pass the first test. Above 15, only odd numbers pass: 16 fails both
    // tests and 17 passes, so 17, 19, 21 and 23 are added, 19 names in all.
    for (int f8 = 1; f8 <= 23; ++f8)
        if (f8 <= 15 || f8 % 2 == 1)
            add("Edit" + std::to_string(f8) + "F8", RegistryType::String);
    // Binary values are checked only for their type and byte length: 8 for the picker's date and 1
    // for DruckSchrift.
    add("DateTimePicker2", RegistryType::Binary, 8);
    add("DruckSchrift", RegistryType::Binary, 1);
    return values;
}

// Today as the window sees it, through the same fixed clock, so date checks do not depend on the
// day the tests run.
QDate today() {
    return numora::DayCountDate::toQDate(testsupport::fixedToday());
}

} // namespace

// Stands in for the desktop's handler of file and web addresses.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // QDesktopServices::openUrl for these three schemes now calls the slot named "open" on this
    // object, looked up by name. open must therefore stay a slot with this signature.
    explicit UrlRecorder(QList<QUrl>& opened) : opened_(opened) {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Removes the handlers so that openUrl in a later test no longer reaches a destroyed recorder.
    ~UrlRecorder() override {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

public slots:
    void open(const QUrl& url) { opened_ << url; }

private:
    static constexpr const char* kSchemes[] = {"file", "http", "https"};
    // Refers to the caller's list, which must outlive the recorder.
    QList<QUrl>& opened_;
};

// The tests run as Qt Test private slots on one shared QApplication. Each slot gets fresh folders
// through init and cleanup.
class NumoraStartTest : public QObject {
    Q_OBJECT

private:
    // Settings folder, made the XDG_CONFIG_HOME of this process in init.
    std::unique_ptr<testsupport::TempFolder> config;
    // Program folder handed to the window. Numora.dat and the local Numora.html address are placed
    // in it.
    std::unique_ptr<testsupport::TempFolder> folder;
    // Sound files the recording player was asked to play.
    std::vector<std::filesystem::path> played;
    std::unique_ptr<CountingStore> store;
    std::unique_ptr<TForm1> window;

    // Looks up a child of the window by object name and type, through the testsupport helper.
    template <class Widget> Widget* control(const char* name) {
        return testsupport::namedControl<Widget>(*window, name);
    }
    QAction* action(const char* name) { return control<QAction>(name); }

    // The start as the program runs it, without its event loop.
    void start(const std::filesystem::path& programmordner) {
        // A new store for every start resets the save counter.
        store = std::make_unique<CountingStore>();
        window = std::make_unique<TForm1>(
            programmordner, std::make_unique<testsupport::RecordingSoundPlayer>(played),
            numora::RandomGenerator::Clock{}, testsupport::fixedTodayClock());
        // The order matters: FormCreate restores the settings and the draws, and only
        // showTodaysDraw runs the check of today's draw. nextStartShowsWhatTheLastOneLeft relies
        // on this by looking at the window between these calls.
        window->FormCreate(*store);
        window->applyLanguage();
        window->showTodaysDraw();
    }
    void start() { start(folder->path()); }
    void showWindow() {
        window->show();
        // Some checks need a window that is really on screen, such as typed keys and shortcuts
        // that reach the active window.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void typeInto(const char* name, const QString& text) {
        auto* edit = control<QLineEdit>(name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // A new default store. The tests rely on it reading the same settings location as the window's
    // store, so values saved at close can be checked.
    quellmar::FileRegistryStore stored() const { return quellmar::FileRegistryStore(); }

private slots:
    void init() {
        config = std::make_unique<testsupport::TempFolder>();
        folder = std::make_unique<testsupport::TempFolder>();
        // Points the settings of this process into the fresh config folder, so each test starts
        // without saved settings. The child process in the termination test is pointed at the same
        // folder.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config->path().string()));
        played.clear();
    }
    void cleanup() {
        // The window goes first, being handed the store in FormCreate, and both go before the
        // folders they use.
        window.reset();
        store.reset();
        folder.reset();
        config.reset();
    }

    // With no settings and no Numora.dat, the start must save the key at once, create an empty
    // draw file and show the designed defaults. The close must then write every value in
    // everyStoredValue and nothing else.
    void firstStartShowsTheDesignedStateAndWritesEveryValueAtClose() {
        start();
        QVERIFY(stored().keyExists(kKey));
        QVERIFY(std::filesystem::exists(folder->path() / "Numora.dat"));
        QCOMPARE(std::filesystem::file_size(folder->path() / "Numora.dat"), std::uintmax_t{0});
        QCOMPARE(window->windowTitle(), QString("Quellmars Zahlorin Loto France"));
        QCOMPARE(control<QTabWidget>("PageControl1")->currentIndex(), 0);
        // 532 by 463 is the area below the menu, so the expected height adds the menu bar's hinted
        // height.
        QCOMPARE(window->size(), QSize(532, 463 + window->menuBar()->sizeHint().height()));
        QVERIFY(control<QCheckBox>("CheckBox3")->isChecked());
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(control<QRadioButton>("RadioButton2")->isChecked());
        QCOMPARE(control<QSpinBox>("UpDown1")->value(), 50);
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QString());
        QCOMPARE(control<QLineEdit>("ProxyHostEdit")->text(), QString());
        QCOMPARE(control<QLineEdit>("ProxyPortEdit")->text(), QString("80"));
        QCOMPARE(control<QDateEdit>("DateTimePicker2")->date(), kDesignedStartdatum);
        QCOMPARE(control<QDateEdit>("DateTimePicker1")->date(), today());
        // French is the designed language; without its files the texts stay
        // German, and the menu ticks the language shown.
        QVERIFY(action("Deutsch")->isChecked());
        QVERIFY(!action("Franzoesisch")->isChecked());
        QCOMPARE(window->fensterEinstellungen().Sprachindex, 3);
        QVERIFY(window->session().AutoPruefung);

        window->close();
        // One close gives exactly one save batch.
        QCOMPARE(store->saves, 1);
        const quellmar::FileRegistryStore reread = stored();
        const std::vector<ExpectedValue> expected = everyStoredValue();
        for (const ExpectedValue& value : expected) {
            const auto found = reread.value(kKey, value.name);
            QVERIFY2(found, value.name.c_str());
            QVERIFY2(quellmar::registryTypeOf(*found) == value.type, value.name.c_str());
            if (value.type == RegistryType::Binary)
                QCOMPARE(std::get<quellmar::RegistryBinary>(*found).size(), value.bytes);
        }
        // Equal counts, together with every expected name being found, mean the close wrote no
        // extra value.
        QCOMPARE(reread.valueNames(kKey).size(), expected.size());
        QCOMPARE(int(*reread.readDword(kKey, "width")), 532);
        // On a first start URLEdit holds the local address of the maker page inside the program
        // folder.
        QCOMPARE(*reread.readString(kKey, "URLEdit"), HerstellerSeite::adresse(folder->path()));
    }

    // The frequency chart is drawn once, over the restored start date, and
    // the first tab stays in front.
    void startDrawsTheNumberFrequencyChart() {
        {
            // Settings saved before the start, with a start date 20 days back. The scope ends
            // before the window reads them.
            numora::NumoraSession earlier(folder->path());
            earlier.Startdatum = testsupport::fixedToday() - 20;
            quellmar::FileRegistryStore settings;
            numora::EinstellungenSpeichern(settings, earlier, numora::FensterEinstellungen{});
        }
        // Only the draw after the restored start date counts.
        numora::TZiehung recent = testsupport::draw(2008, 10, 11, {1, 2, 3, 4, 5}, 1);
        // Dated yesterday, this draw falls after the restored start date; the other draw keeps its
        // 2008 date and falls before it.
        recent.Datum = testsupport::fixedToday() - 1;
        numora::DrawFile(folder->path())
            .rewrite({testsupport::draw(2008, 10, 11, {3, 12, 22, 30, 41}, 4), recent},
                     numora::DrawFile::kEntryTemporary);
        start();
        const numora::ChartModel& chart = window->session().chart;
        // One value per number 1 to 49. Only the recent draw counts: number 1 appears once, so
        // yValue(0) is 1. Number 12 is only in the older draw, so yValue(11) is 0. The cross sum
        // 15 is 1+2+3+4+5.
        QCOMPARE(chart.count(), std::size_t(49));
        QCOMPARE(QString::fromStdString(chart.bottomAxisTitle()),
                 QString("Zahlenverteilung     Ziehungen: 1    Quersumme: 15"));
        QCOMPARE(chart.yValue(0), 1.0);
        QCOMPARE(chart.yValue(11), 0.0);
        QCOMPARE(control<QTabWidget>("PageControl1")->currentIndex(), 0);
        // The chart widget's bar set must also hold all 49 bars, not just the model.
        QCOMPARE(window->chart1().series2()->barSets().first()->count(), 49);
    }

    // Two starts whose clocks read differently calculate different first
    // rows; only the start's reading differs, every later reseed reads the same.
    void eachStartSeedsTheRandomNumbersFromTheClock() {
        numora::DrawFile(folder->path())
            .rewrite({testsupport::draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1),
                      testsupport::draw(2008, 10, 8, {11, 17, 23, 38, 44}, 2),
                      testsupport::draw(2008, 10, 11, {6, 19, 27, 33, 49}, 3)},
                     numora::DrawFile::kEntryTemporary);
        QStringList firstRows;
        // Each reading is used for a whole start. The window is rebuilt for each of them.
        for (const std::uint32_t startReading : {1111u, 2222u}) {
            store = std::make_unique<CountingStore>();
            // The clock's first call returns the start's reading. std::exchange then leaves 5, so
            // every later call returns 5, and only the start's seed differs between the two
            // windows.
            window = std::make_unique<TForm1>(
                folder->path(), std::make_unique<testsupport::RecordingSoundPlayer>(played),
                [reading = startReading]() mutable { return std::exchange(reading, 5u); },
                testsupport::fixedTodayClock());
            window->FormCreate(*store);
            // Rules that take the first row drawn, so that it shows the start's seed.
            numora::TBerechnungsParameter& p = window->session().parameters;
            for (bool* rule : {&p.CheckBox8, &p.CheckBox9, &p.CheckBox18, &p.CheckBox22,
                               &p.CheckBox25, &p.CheckBox26, &p.CheckBox28})
                *rule = false;
            // UpDown1 at its minimum, UpDown2 at its maximum and UpDown7 at 1 leave the widest
            // range and a single row to calculate.
            p.UpDown1.setPosition(p.UpDown1.minimum());
            p.UpDown2.setPosition(p.UpDown2.maximum());
            p.UpDown7.setPosition(1);
            // Runs the calculation. Its first row is then read from Edit1 to Edit5.
            window->Label28Click();
            QStringList row;
            for (const char* cell : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
                row << control<QLineEdit>(cell)->text();
            // An empty cell would mean no row was written, so the comparison below would prove
            // nothing. The failure message shows the row.
            QVERIFY2(!row.contains(QString()), qPrintable(row.join(' ')));
            firstRows << row.join(' ');
            window.reset();
        }
        // Equal rows from different start readings would mean the start did not seed from its
        // clock.
        QVERIFY2(firstRows[0] != firstRows[1], qPrintable(firstRows.join(" / ")));
    }

    void nextStartShowsWhatTheLastOneLeft() {
        start();
        showWindow();
        const char* const cells[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
        const char* const typed[] = {"7", "3", "45", "12", "30", "4"};
        for (int i = 0; i < 6; ++i)
            typeInto(cells[i], typed[i]);
        control<QSpinBox>("UpDown1")->setValue(60);
        control<QCheckBox>("CheckBox1")->setChecked(true);
        typeInto("ProxyHostEdit", "proxy.local");
        typeInto("ProxyPortEdit", "3128");
        // Thirty days back gives a start date that must come back as both the picker's date and
        // the session's Startdatum.
        control<QDateEdit>("DateTimePicker2")->setDate(today().addDays(-30));
        action("Deutsch")->trigger();
        window->resize(600, 520);
        window->close();
        // The texts are read after close from the window object, which still exists, and are used
        // to check the restore.
        const QStringList slip = [&] {
            QStringList texts;
            for (const char* name : cells)
                texts << control<QLineEdit>(name)->text();
            return texts;
        }();
        window.reset();

        // The draw of the slip's numbers is in the file: the check of the start finds it.
        numora::DrawFile(folder->path())
            .rewrite({testsupport::draw(2008, 10, 11, {3, 7, 12, 30, 45}, 4)},
                     numora::DrawFile::kEntryTemporary);
        // Built by hand instead of with start(), so that Label22 can be checked before the draw
        // check runs.
        store = std::make_unique<CountingStore>();
        window = std::make_unique<TForm1>(
            folder->path(), std::make_unique<testsupport::RecordingSoundPlayer>(played),
            numora::RandomGenerator::Clock{}, testsupport::fixedTodayClock());
        window->FormCreate(*store);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(control<QLineEdit>(cells[i])->text(), slip[i]);
        // The restored cells ran no check; the start's choice of the draw does.
        QCOMPARE(control<QLabel>("Label22")->text(), QString());
        window->applyLanguage();
        window->showTodaysDraw();
        // The slip's five numbers 7, 3, 45, 12 and 30 all appear in the draw 3, 7, 12, 30, 45, and
        // the sixth cell's 4 matches the draw's extra number 4. That yields "5 + n°".
        QCOMPARE(control<QLabel>("Label22")->text(), QString("5 + n°"));
        QCOMPARE(control<QSpinBox>("UpDown1")->value(), 60);
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(control<QLineEdit>("ProxyHostEdit")->text(), QString("proxy.local"));
        QCOMPARE(control<QLineEdit>("ProxyPortEdit")->text(), QString("3128"));
        QCOMPARE(control<QDateEdit>("DateTimePicker2")->date(), today().addDays(-30));
        QCOMPARE(window->session().Startdatum, testsupport::fixedToday() - 30);
        QVERIFY(action("Deutsch")->isChecked());
        QVERIFY(!action("Franzoesisch")->isChecked());
        // The size set before the close comes back, not the designed size.
        QCOMPARE(window->size(), QSize(600, 520));
    }

    // Each row gives how the window is closed and whether it is maximised first.
    void closingSavesOnceWhicheverWay_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("close box") << "close box" << false;
        QTest::newRow("Schließen") << "Schliessen" << false;
        QTest::newRow("maximised, close box") << "close box" << true;
    }
    void closingSavesOnceWhicheverWay() {
        QFETCH(QString, way);
        QFETCH(bool, maximised);
        // A saved size of 500 by 400 that the start must restore. The maximised row expects it to
        // be saved again unchanged.
        quellmar::FileRegistryStore().setValues(
            kKey, {{"height", std::uint32_t{400}}, {"width", std::uint32_t{500}}});
        start();
        QCOMPARE(window->size(), QSize(500, 400));
        if (maximised)
            window->showMaximized();
        showWindow();
        // In the maximised row the resize keeps the current size, so only the unmaximised rows
        // change the size that gets saved.
        window->resize(maximised ? window->size() : QSize(560, 470));
        if (way == "close box")
            window->windowHandle()->close();
        else
            action("Schliessen")->trigger();
        QVERIFY(!window->isVisible());
        // A second close, as a session's end racing the close box brings, saves nothing more.
        QCloseEvent again;
        // Sent straight to the widget after it is hidden, as a second close would arrive.
        QApplication::sendEvent(window.get(), &again);
        QCOMPARE(store->saves, 1);
        // Read back from the file, not from the window, so the check covers what a later start
        // would find.
        const QSize saved(int(*stored().readDword(kKey, "width")),
                          int(*stored().readDword(kKey, "height")));
        // A maximised window's size is not the one to come back to.
        QCOMPARE(saved, maximised ? QSize(500, 400) : QSize(560, 470));
    }

    // Each row sends one signal to a running copy of the program.
    void terminationSignalClosesTheProgramAndSavesItsSettings_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void terminationSignalClosesTheProgramAndSavesItsSettings() {
        QFETCH(int, signalNumber);
        // A copy of the program in a folder of its own: that folder is its program folder.
        const std::filesystem::path program = folder->path() / "numora";
        // The path of the built program comes from NUMORA_EXECUTABLE, defined outside this file.
        std::filesystem::copy_file(NUMORA_EXECUTABLE, program);
        QProcess numora;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The copy runs without a display. It shares the test's settings folder, so its saved
        // values can be read back here.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config->path().string()));
        numora.setProcessEnvironment(environment);
        numora.start(QString::fromStdString(program.string()), {});
        QVERIFY(numora.waitForStarted());
        // The draw file appears during the program's start. Waiting for it, for up to 20 seconds,
        // keeps the signal from arriving before the program is running.
        QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(folder->path() / "Numora.dat"), 20000);
        QCOMPARE(::kill(pid_t(numora.processId()), signalNumber), 0);
        QVERIFY(numora.waitForFinished(20000));
        // A normal exit with code 0 means the signal led to an orderly close, not a kill by the
        // signal.
        QCOMPARE(numora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(numora.exitCode(), 0);
        const quellmar::FileRegistryStore reread = stored();
        // Values of a first start: language index 3, width 532 and the print font Arial. They
        // prove the close ran its save.
        QCOMPARE(reread.readDword(kKey, "Sprache"), std::optional<std::uint32_t>(3));
        QCOMPARE(reread.readDword(kKey, "width"), std::optional<std::uint32_t>(532));
        QCOMPARE(reread.readString(kKey, "DruckFontName"), std::optional<std::string>("Arial"));
    }

    void drawFileThatCannotBeCreatedIsReportedAndTheWindowStaysUsable() {
        // This folder is never created, so the draw file inside it cannot be created either.
        const std::filesystem::path missing = folder->path() / "gone";
        {
            numora::NumoraSession earlier(folder->path());
            earlier.Startdatum = testsupport::fixedToday() - 20;
            quellmar::FileRegistryStore settings;
            numora::EinstellungenSpeichern(settings, earlier, numora::FensterEinstellungen{});
        }
        QString message;
        // Closes every modal dialog as it opens, so FormCreate does not block. It keeps the text
        // of the last message box.
        testsupport::whenModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                message = box->text();
            modal->close();
        });
        store = std::make_unique<CountingStore>();
        window = std::make_unique<TForm1>(
            missing, std::make_unique<testsupport::RecordingSoundPlayer>(played),
            numora::RandomGenerator::Clock{}, testsupport::fixedTodayClock());
        window->FormCreate(*store);
        // The message must name the draw file. On failure the text is shown.
        QVERIFY2(message.contains("Numora.dat"), qPrintable(message));
        QVERIFY(window->session().AutoPruefung);
        // The settings still load even though the draw file failed.
        QCOMPARE(control<QDateEdit>("DateTimePicker2")->date(), today().addDays(-20));
        typeInto("Edit1", "12");
        window->close();
        // The window stays usable after the failure: a value typed afterwards is saved at close.
        QCOMPARE(*stored().readString(kKey, "Edit1"), std::string("12"));
    }

    // After start the process's default QLocale uses a decimal comma and a dot for grouping, while
    // C formatting keeps the decimal point.
    void formatsAreNumorasWhateverTheSystemSays() {
        start();
        const QLocale formats;
        QCOMPARE(formats.toDouble("0,50"), 0.5);
        QCOMPARE(formats.toString(1234.5, 'f', 2), QString("1.234,50"));
        QCOMPARE(formats.toString(QDate(2008, 10, 6), numora::ProcessFormats::kDateFormat),
                 QString("06.10.2008"));
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", 0.5);
        // snprintf still writes "0.50", so the start changed only Qt's formats and not the C
        // numeric locale.
        QCOMPARE(QString(text), QString("0.50"));
    }

    // Each row gives a link label and the section passed to HerstellerSeite::adresse. The side
    // panel links use an empty section.
    void linksOpenTheAddressTheyShow_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("abschnitt");
        QTest::newRow("update page") << "Label52"
                                     << "updates";
        QTest::newRow("draws") << "Label54"
                               << "ziehungen";
        QTest::newRow("maker") << "Label56"
                               << "hersteller";
        QTest::newRow("side panel, product") << "Label43"
                                             << "";
        QTest::newRow("side panel, maker") << "Label44"
                                           << "";
    }
    void linksOpenTheAddressTheyShow() {
        QFETCH(QString, label);
        QFETCH(QString, abschnitt);
        start();
        showWindow();
        QList<QUrl> opened;
        // Catches every openUrl call while it lives, so no browser opens during the test.
        UrlRecorder recorder(opened);
        auto* link = control<QLabel>(qPrintable(label));
        // The label's grandparent is its tab page. Bringing that page to the front makes the label
        // visible, so it can be clicked.
        control<QTabWidget>("PageControl1")->setCurrentWidget(link->parentWidget()->parentWidget());
        QTest::mouseClick(link, Qt::LeftButton);
        const QUrl expected(QString::fromStdString(
            HerstellerSeite::adresse(folder->path(), abschnitt.toStdString())));
        QCOMPARE(opened, QList<QUrl>{expected});
        // Every link, whatever its section, must resolve to the local file Numora.html in the
        // program folder.
        QCOMPARE(expected.toLocalFile(),
                 QString::fromStdString((folder->path() / "Numora.html").string()));
        // Only the Label5x links show their address as text. The side panel labels show something
        // else.
        if (label.startsWith("Label5"))
            QCOMPARE(QUrl(link->text()), expected);
    }

    // Hovering over a side panel label sets status field 1. Entering the other label clears it
    // again.
    void sidePanelsPutTheirHintsIntoTheStatusBar() {
        start();
        // A single enter event is reused for both labels. Its position does not matter for the
        // hint.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(control<QLabel>("Label44"), &enter);
        QCOMPARE(window->statusText(1),
                 QString("Neuste Update finden Sie immer auf der Internetseite"));
        QApplication::sendEvent(control<QLabel>("Label43"), &enter);
        QCOMPARE(window->statusText(1), QString());
    }

    void menuItemsAndLanguageChoice() {
        start();
        // Each entry gives an action's name, caption, shortcut and whether it sits directly on the
        // menu bar.
        const struct {
            const char* name;
            const char* caption;
            const char* shortcut;
            bool inMenu;
        } items[] = {{"ZiehungsdatenLaden", "Aus dem &Internet laden", "Ctrl+A", false},
                     {"ZiehungenImportieren", "Ziehungen aus Datei importieren...", "", false},
                     {"Berechnen", "&Berechnen", "Ctrl+R", true},
                     {"Abgeben", "&Abgeben", "Ctrl+G", false},
                     {"Schliessen", "&Schließen", "", true}};
        // Only top-level menu bar actions. Actions inside a submenu, such as the two under
        // Aktualisieren1, do not count as in the menu here.
        const QList<QAction*> menu = window->menuBar()->actions();
        for (const auto& item : items) {
            QCOMPARE(action(item.name)->text(), QString::fromUtf8(item.caption));
            QCOMPARE(action(item.name)->shortcut(), QKeySequence(item.shortcut));
            QCOMPARE(menu.contains(action(item.name)), item.inMenu);
        }
        QCOMPARE(control<QMenu>("Aktualisieren1")->title(), QString("&Ziehungsdaten laden"));
        QCOMPARE(control<QMenu>("Aktualisieren1")->actions(),
                 (QList<QAction*>{action("ZiehungsdatenLaden"), action("ZiehungenImportieren")}));
        QStringList languageItems;
        for (const QAction* entry : control<QMenu>("Sprache")->actions())
            languageItems << entry->text();
        QCOMPARE(control<QMenu>("Sprache")->title(), QString("Sprache/&Language"));
        // The empty entry is the separator between the six languages and the two file items.
        QCOMPARE(languageItems,
                 QStringList({"Deutsch", "Englisch", "Französisch", "Spanisch", "Italienisch",
                              "Russisch", "", "Datei &speichern", "Datei &laden"}));
        // The hidden item still answers its shortcut once submitting enables it.
        showWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Without Klickrun beside the program the submission asks to install it.
        int submitted = 0;
        // With a program folder that holds no Klickrun, the submission asks for an install.
        // Answering false counts the question and installs nothing.
        window->onlineSubmission().numoraFolder = folder->path();
        window->onlineSubmission().askInstall = [&submitted] {
            ++submitted;
            return false;
        };
        // Ctrl+G reaches the Abgeben action, although it is not on the menu bar, because the
        // window is active.
        QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(submitted, 1);
        action("Spanisch")->trigger();
        // Choosing Spanisch stores index 4 and moves the tick from French to Spanish.
        QCOMPARE(window->fensterEinstellungen().Sprachindex, 4);
        QVERIFY(action("Spanisch")->isChecked());
        QVERIFY(!action("Franzoesisch")->isChecked());
        QCOMPARE(window->statusText(0), QString());
    }

    // With the base list and the French file there, French is applied and ticked.
    void firstStartWithTheLanguageFilesTicksTheirLanguage() {
        // Both "land" and "Land" are created, with the French file in the first and the base list
        // in the second. On a case-sensitive file system these are two folders.
        std::filesystem::create_directory(folder->path() / "land");
        std::filesystem::create_directory(folder->path() / "Land");
        for (const char* file : {"land/Numora_fr.txt", "Land/Numora.txt"})
            std::ofstream(folder->path() / file) << "Form1\r\n";
        start();
        QVERIFY(action("Franzoesisch")->isChecked());
        QVERIFY(!action("Deutsch")->isChecked());
        QCOMPARE(window->fensterEinstellungen().Sprachindex, 3);
    }

    void unknownLanguageChecksNoItem() {
        // Index 9 matches none of the six language items. It must stay stored as 9, not be reset.
        quellmar::FileRegistryStore().setValue(kKey, "Sprache", std::uint32_t{9});
        start();
        for (const char* name :
             {"Deutsch", "Englisch", "Franzoesisch", "Spanisch", "Italienisch", "Russisch"})
            QVERIFY(!action(name)->isChecked());
        QCOMPARE(window->fensterEinstellungen().Sprachindex, 9);
    }

    // With QUELLMAR_SCREENSHOT_DIR set, saves the window after a start on the
    // operator's history, and its chart and options pages.
    void screenshotsAfterStart() {
        // Skipped unless a target folder is given, so normal runs write no images.
        const QString target = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
        if (target.isEmpty())
            QSKIP("QUELLMAR_SCREENSHOT_DIR not set");
        numora::DrawFile(folder->path())
            .rewrite({testsupport::draw(2008, 10, 11, {3, 12, 22, 30, 41}, 4)},
                     numora::DrawFile::kEntryTemporary);
        start();
        showWindow();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(control<QLabel>("Label44"), &enter);
        window->grab().save(target + "/start.png");
        auto* pages = control<QTabWidget>("PageControl1");
        // Only pages 2 and 4, the chart and options pages, are saved besides the first.
        for (const int page : {2, 4}) {
            pages->setCurrentIndex(page);
            window->grab().save(target + QString("/start-page-%1.png").arg(page));
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test, with init before and
// cleanup after each one. Every _data slot supplies the rows of the test of the same name.
QTEST_MAIN(NumoraStartTest)
#include "NumoraStartTest.moc"
