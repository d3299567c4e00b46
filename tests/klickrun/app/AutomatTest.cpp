/*
 * Checks the macro window and the automat that starts its six script slots on a timer.
 * ScriptedDialogs answers the window's file dialogs and records each question. AutomatFixture
 * builds an AutomatController over a FakeClock, a runActive flag and a script start that only
 * records paths. Ticks are driven by hand, so each Timer2Timer call sees exactly one second pass.
 * The later tests repeat the checks on the real main window through MainFormFixture, where a
 * slot's script goes through the interpreter.
 */
#include "MainFormFixture.h"
#include "common/IoError.h"
#include "common/TextFile.h"
#include "klickrun/app/AutomatController.h"
#include "klickrun/app/TMakroForm.h"
#include "klickrun/host/SurfwerkSettings.h"
#include "support/FakeScreenSaver.h"
#include "support/ModalHandler.h"

#include <QDBusConnection>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <optional>

using klickrun::AutomatController;
using klickrun::ScriptGroup;
using klickrun::TMakroForm;
using testsupport::MainFormFixture;
using testsupport::TempFolder;

namespace {

QString qs(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The answers of the macro window's file dialogs, and what it asked them.
struct ScriptedDialogs {
    // The lambdas handed to setFileDialogs capture this, so the object must stay where it was
    // built and outlive every dialog call; the tests keep it as a local next to the window.
    explicit ScriptedDialogs(TMakroForm& asker) : window(&asker) {
        window->setFileDialogs(dialogs());
    }

    // What every dialog returns; an empty string is how a test makes the window see a cancel.
    QString answer;
    QStringList folders;
    QStringList filters;
    // The window's openDialogFilter at the moment each dialog asks, so a test can see a filter
    // that is set only while asking.
    QStringList filtersWhileAsking;
    TMakroForm* window;

    // Open and save get the same lambda, so folders and filters hold the calls of both dialogs in
    // call order.
    TMakroForm::FileDialogs dialogs() {
        const auto ask = [this](QWidget*, const QString& folder, const QString& filter) {
            folders << folder;
            filters << filter;
            filtersWhileAsking << window->openDialogFilter();
            return answer;
        };
        return {ask, ask};
    }
};

// Six files with gaps at slots 2 and 4 and a non-ASCII name, with intervals that include both ends
// of the 2 to 480 minute range.
ScriptGroup sampleGroup() {
    ScriptGroup group;
    group.files = {"/p/a.qks", "", "/p/Größe.qks", "", "/p/e.qks", "/p/f.qks"};
    group.intervals = {2, 15, 60, 120, 480, 7};
    return group;
}

// Time moves only through advance, starting at zero, so counters depend on ticks alone and not on
// the wall clock.
class FakeClock : public klickrun::Clock {
public:
    std::chrono::milliseconds now() const override { return now_; }
    void advance(int seconds) { now_ += std::chrono::seconds(seconds); }

private:
    std::chrono::milliseconds now_{0};
};

// The automat with the macro window, over a clock and a script start of the test's own.
struct AutomatFixture {
    TempFolder folder;
    klickrun::SurfwerkSettings settings;
    FakeClock clock;
    TMakroForm window{folder.path()};
    bool runActive = false;
    // Every path the automat asked to start, in order, including those whose start then threw.
    std::vector<std::filesystem::path> started;
    QStringList statuses;
    QWidget messageParent;
    AutomatController automat{AutomatController::Parts{
        settings, clock, window, [this] { return runActive; },
        [this](const std::filesystem::path& script) {
            // Records the path first, so a failed start still counts in started; a missing file
            // throws IoError, which sends the automat down its error path.
            started.push_back(script);
            if (!std::filesystem::exists(script))
                throw quellmar::IoError(script, "No such file or directory");
        },
        [this](const std::string& text) { statuses << QString::fromStdString(text); },
        &messageParent}};

    // Shows the macro window with the Automat button; `edit` fills it before `close` ends it.
    void openWindow(const std::function<void(TMakroForm&)>& edit, bool ok) {
        // The handler has to be registered before BitBtn3Click, because that call shows the window
        // modally and returns only after edit and the button click inside the handler have closed
        // it.
        testsupport::whenModal([this, edit, ok](QWidget*) {
            edit(window);
            (ok ? window.BitBtn1() : window.BitBtn2())->click();
        });
        automat.BitBtn3Click();
    }
    // Advancing the clock before each Timer2Timer gives every call exactly one elapsed second;
    // ticks(10) stands for ten seconds.
    void ticks(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            clock.advance(1);
            automat.Timer2Timer();
        }
    }
    // Null until the automat has reported a failed start; found by its object name under
    // messageParent.
    QMessageBox* errorBox() { return messageParent.findChild<QMessageBox*>("AutomatError"); }
};

// Slot numbers run from 1 to 6, as fileEdit and intervalEdit take them.
void setSlot(TMakroForm& window, int slot, const QString& file, int minutes) {
    window.fileEdit(slot)->setText(file);
    window.intervalEdit(slot)->setValue(minutes);
}

} // namespace

class AutomatTest : public QObject {
    Q_OBJECT
private slots:
    void macroWindowShowsSixSlotsWithTheirRanges();
    void browseButtonPutsTheChosenScriptIntoItsSlot();
    void savedGroupLoadsBackIntoAllTwelveFields();
    void groupFilesWithFewerLinesFillTheFirstFields();
    void unreadableGroupIsReportedAndTheFieldsStay();
    void okStartsTheAutomatAndAnythingElseStopsIt();
    void dueSlotStartsItsScriptWhenNoRunIsActive();
    void missingSlotScriptIsReportedAndTriedAgainAnIntervalLater();
    void automatButtonAndCommandLineStartTheAutomatInTheMainWindow();
    void slotScriptRunsThroughTheInterpreter();
    void demoScriptFillsAnEmptySlotOne();
    void theScreenSaverStaysOffWhileTheAutomatWaits();
};

void AutomatTest::macroWindowShowsSixSlotsWithTheirRanges() {
    TempFolder folder;
    TMakroForm window(folder.path());
    QCOMPARE(window.windowTitle(), QString("Makroautomat"));
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    QVERIFY(labels.contains("Makros "));
    QVERIFY(labels.contains("Intervall in Min"));
    for (int slot = 1; slot <= 6; ++slot) {
        QCOMPARE(window.fileEdit(slot)->objectName(), QString("Edit%1").arg(slot));
        // File fields are Edit1 to Edit6 and interval fields Edit7 to Edit12; slot 3, for example,
        // has Edit3 and Edit9.
        QCOMPARE(window.intervalEdit(slot)->objectName(), QString("Edit%1").arg(slot + 6));
        QCOMPARE(window.intervalEdit(slot)->minimum(), 2);
        QCOMPARE(window.intervalEdit(slot)->maximum(), 480);
        QCOMPARE(window.intervalEdit(slot)->value(), 2);
        QVERIFY(window.findChild<QToolButton*>(QString("SpeedButton%1").arg(slot)));
    }
    QVERIFY(window.findChild<QToolButton*>("SpeedButton7"));
    QVERIFY(window.findChild<QToolButton*>("SpeedButton8"));
    // setGroup followed by group gives back all twelve values unchanged, including the empty
    // files.
    window.setGroup(sampleGroup());
    QCOMPARE(window.group(), sampleGroup());
}

void AutomatTest::browseButtonPutsTheChosenScriptIntoItsSlot() {
    TempFolder folder;
    TMakroForm window(folder.path());
    ScriptedDialogs dialogs(window);
    // A path outside the program folder, so the next dialog's start folder shows where the last
    // script came from.
    dialogs.answer = "/somewhere/else/drei.qks";
    window.findChild<QToolButton*>("SpeedButton3")->click();
    QCOMPARE(window.fileEdit(3)->text(), QString("/somewhere/else/drei.qks"));
    // Cancelled: the slot keeps its file.
    dialogs.answer.clear();
    // The second click is answered with the empty string and must leave the field as it was.
    window.findChild<QToolButton*>("SpeedButton3")->click();
    QCOMPARE(window.fileEdit(3)->text(), QString("/somewhere/else/drei.qks"));
    // The dialog starts in the program folder, later where the last script was chosen.
    QCOMPARE(dialogs.folders, (QStringList{qs(folder.path()), "/somewhere/else"}));
    QCOMPARE(dialogs.filters,
             (QStringList{"Quellamrs Klick Script|*.qks", "Quellamrs Klick Script|*.qks"}));
}

void AutomatTest::savedGroupLoadsBackIntoAllTwelveFields() {
    TempFolder folder;
    TMakroForm window(folder.path());
    ScriptedDialogs dialogs(window);
    window.setGroup(sampleGroup());
    // The answer has no extension, yet the saved file gets .qsg.
    dialogs.answer = qs(folder / "Gruppe");
    window.findChild<QToolButton*>("SpeedButton7")->click();
    QVERIFY(std::filesystem::exists(folder / "Gruppe.qsg"));
    // Twelve lines, six file names and then six intervals.
    QCOMPARE(quellmar::TextFile::readLines(folder / "Gruppe.qsg").size(), size_t(12));

    // The fields are emptied first, so a passing compare shows the values really came from the
    // file.
    window.setGroup(ScriptGroup{});
    dialogs.answer = qs(folder / "Gruppe.qsg");
    window.findChild<QToolButton*>("SpeedButton8")->click();
    QCOMPARE(window.group(), sampleGroup());
    QCOMPARE(dialogs.filters,
             (QStringList{"Quellmars Script Gruppe|*.qsg", "Quellamrs Klick Script|*.qsg"}));
    // The load dialog shows group files only while it asks.
    QCOMPARE(dialogs.filtersWhileAsking.last(), QString("Quellamrs Klick Script|*.qsg"));
    QCOMPARE(window.openDialogFilter(), QString("Quellamrs Klick Script|*.qks"));
}

// A group file with fewer than twelve lines fills the fields from the start and leaves the rest as
// they were.
void AutomatTest::groupFilesWithFewerLinesFillTheFirstFields() {
    TempFolder folder;
    TMakroForm window(folder.path());
    ScriptedDialogs dialogs(window);
    window.setGroup(sampleGroup());
    quellmar::TextFile::writeLines(folder / "kurz.qsg", {"/x/eins.qks", "/x/zwei.qks"});
    dialogs.answer = qs(folder / "kurz.qsg");
    window.findChild<QToolButton*>("SpeedButton8")->click();
    // The two lines replace files[0] and files[1]; the other files and all six intervals stay as
    // sampleGroup set them.
    ScriptGroup expected = sampleGroup();
    expected.files[0] = "/x/eins.qks";
    expected.files[1] = "/x/zwei.qks";
    QCOMPARE(window.group(), expected);

    quellmar::TextFile::writeLines(folder / "leer.qsg",
                                   {"", "", "", "", "", "", "2", "2", "2", "2", "2", "2"});
    dialogs.answer = qs(folder / "leer.qsg");
    window.findChild<QToolButton*>("SpeedButton8")->click();
    // Six empty files with intervals of 2 read back equal to ScriptGroup{}.
    QCOMPARE(window.group(), ScriptGroup{});
}

void AutomatTest::unreadableGroupIsReportedAndTheFieldsStay() {
    TempFolder folder;
    TMakroForm window(folder.path());
    ScriptedDialogs dialogs(window);
    window.setGroup(sampleGroup());
    QString reported;
    // Records the text only of a message box, but closes any modal so the click returns.
    const auto closeAndKeep = [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            reported = box->text();
        modal->close();
    };
    dialogs.answer = qs(folder / "fehlt.qsg");
    testsupport::whenModal(closeAndKeep);
    window.findChild<QToolButton*>("SpeedButton8")->click();
    QVERIFY2(reported.contains("fehlt.qsg"), qPrintable(reported));
    QCOMPARE(window.group(), sampleGroup());
    // The open filter is set back to scripts even when loading fails.
    QCOMPARE(window.openDialogFilter(), QString("Quellamrs Klick Script|*.qks"));

    reported.clear();
    // Saving into a folder that does not exist is reported with the file name as well.
    dialogs.answer = qs(folder / "kein Ordner" / "Gruppe.qsg");
    testsupport::whenModal(closeAndKeep);
    window.findChild<QToolButton*>("SpeedButton7")->click();
    QVERIFY2(reported.contains("Gruppe.qsg"), qPrintable(reported));
}

void AutomatTest::okStartsTheAutomatAndAnythingElseStopsIt() {
    AutomatFixture f;
    // Index 0 is slot 1; the window has to show stored settings when it opens.
    f.settings.Makrodatei[0] = "/p/eins.qks";
    f.openWindow(
        [](TMakroForm& window) {
            QCOMPARE(window.fileEdit(1)->text(), QString("/p/eins.qks"));
            setSlot(window, 3, "/p/drei.qks", 5);
        },
        true);
    QVERIFY(f.automat.running());
    // Timer2 fires once a second; each firing counts every slot down by one.
    QCOMPARE(f.automat.Timer2().interval(), 1000);
    QCOMPARE(f.statuses.last(), QString("Automat läuft"));
    // OK writes the window's fields into settings at index slot - 1.
    QCOMPARE(f.settings.Makrodatei[2], std::string("/p/drei.qks"));
    QCOMPARE(f.settings.Makrointervall[2], 5);
    f.ticks(1);
    // After one tick the status lists the filled slots, slots 1 and 3, each with its counter.
    QCOMPARE(f.statuses.last(), QString("Automat läuft  ...    1:9   3:1199"));

    // Abort stops it; what was typed stays in the window's fields.
    f.openWindow([](TMakroForm& window) { setSlot(window, 2, "/p/zwei.qks", 9); }, false);
    QVERIFY(!f.automat.running());
    // Abort empties the status, yet the field typed before it still reaches settings, as the next
    // check shows.
    QCOMPARE(f.statuses.last(), QString(""));
    QCOMPARE(f.settings.Makrodatei[1], std::string("/p/zwei.qks"));
    // Twenty ticks after a stop start nothing.
    f.ticks(20);
    QVERIFY(f.started.empty());

    // OK again restarts all counters.
    f.openWindow([](TMakroForm&) {}, true);
    // A fresh OK resets each slot's counter to its start offset from Scheduler::kStartOffsets.
    for (int slot = 1; slot <= 6; ++slot)
        QCOMPARE(f.automat.scheduler().Ausloesezaehler(slot),
                 klickrun::Scheduler::kStartOffsets[slot - 1]);
}

void AutomatTest::dueSlotStartsItsScriptWhenNoRunIsActive() {
    AutomatFixture f;
    quellmar::TextFile::writeLines(f.folder / "eins.qks", {"SETZAHL1=1"});
    f.settings.Makrodatei[0] = (f.folder / "eins.qks").string();
    // Starts from the stored settings without opening the window.
    f.automat.startWithStoredSlots();
    // After nine ticks slot 1's counter has not run out yet; the tenth would start it.
    f.ticks(9);
    QVERIFY(f.started.empty());
    f.runActive = true;
    // While a run is active a due slot waits: its counter stays at 0, as the status shows, and
    // nothing starts.
    f.ticks(5);
    QVERIFY(f.started.empty());
    QCOMPARE(f.statuses.last(), QString("Automat läuft  ...    1:0"));
    f.runActive = false;
    // The first tick with no active run starts the waiting script.
    f.ticks(1);
    QCOMPARE(f.started, (std::vector<std::filesystem::path>{f.folder / "eins.qks"}));
    // The counter is set back to the slot's interval in seconds: the default 2 minutes gives 120.
    QCOMPARE(f.automat.scheduler().Ausloesezaehler(1), 120);
    QVERIFY(!f.errorBox());
}

void AutomatTest::missingSlotScriptIsReportedAndTriedAgainAnIntervalLater() {
    AutomatFixture f;
    f.settings.Makrodatei[0] = (f.folder / "weg.qks").string();
    // Three minutes, so a retry comes 3 × 60 = 180 ticks after the failed start.
    f.settings.Makrointervall[0] = 3;
    f.automat.startWithStoredSlots();
    // The start at the tenth tick throws because weg.qks was never written.
    f.ticks(10);
    QCOMPARE(f.started.size(), size_t(1));
    QVERIFY(f.errorBox());
    QVERIFY(f.errorBox()->isVisible());
    // The box is not modal, so timers and the rest of the program go on while it shows.
    QVERIFY(!f.errorBox()->isModal());
    QVERIFY2(f.errorBox()->text().contains("weg.qks"), qPrintable(f.errorBox()->text()));
    // A failed start does not stop the automat.
    QVERIFY(f.automat.running());
    // Ticks 11 to 189 are 179 ticks with no second try; tick 190 is 180 seconds after the failure.
    f.ticks(179);
    QCOMPARE(f.started.size(), size_t(1));
    f.ticks(1);
    QCOMPARE(f.started.size(), size_t(2));
    // One message window, however often the slot fails.
    QCOMPARE(f.messageParent.findChildren<QMessageBox*>().size(), qsizetype(1));
}

void AutomatTest::automatButtonAndCommandLineStartTheAutomatInTheMainWindow() {
    {
        // The same flow in the real main window, whose toolbar button opens the macro window
        // modally.
        MainFormFixture f;
        QVERIFY(f.window->bar().BitBtn3->isEnabled());
        QCOMPARE(f.window->bar().BitBtn3->toolTip(),
                 QString("Einstellung und starten verschiedener Script-Dateien / start script "
                         "from automat"));
        QVERIFY(!f.window->automat().running());
        testsupport::whenModal([&](QWidget* modal) {
            // The modal shown has to be the main window's own macro window.
            QCOMPARE(modal, static_cast<QWidget*>(&f.window->makroForm()));
            f.window->makroForm().BitBtn1()->click();
        });
        f.window->bar().BitBtn3->click();
        QVERIFY(f.window->automat().running());
        QCOMPARE(f.window->statusText(), QString("Automat läuft"));
        // Closing the program stops the automat.
        f.window->close();
        QVERIFY(!f.window->automat().running());
    }
    // With /AUTOMAT on the command line the automat runs without showing the macro window, and the
    // script argument that follows starts no run.
    MainFormFixture f({"/AUTOMAT", "ignored.qks"});
    QVERIFY(f.window->automat().running());
    QVERIFY(!f.window->makroForm().isVisible());
    QCOMPARE(f.window->statusText(), QString("Automat läuft"));
    QVERIFY(!f.running());
}

void AutomatTest::slotScriptRunsThroughTheInterpreter() {
    MainFormFixture f;
    // A real script file for slot 1; slot 2 gets a path that is never written.
    const std::filesystem::path script = f.folder / "Abholen.qks";
    quellmar::TextFile::writeLines(script, {"SETZAHL1=7", "SETTEXT1=vom Automat"});
    const std::filesystem::path gone = f.folder / "Weg.qks";
    testsupport::whenModal([&](QWidget*) {
        // 480 minutes keeps slot 1 from coming due a second time during the test.
        setSlot(f.window->makroForm(), 1, qs(script), 480);
        setSlot(f.window->makroForm(), 2, qs(gone), 2);
        f.window->makroForm().BitBtn1()->click();
    });
    f.window->bar().BitBtn3->click();
    QVERIFY(f.window->automat().running());
    // Ticks by hand: each counts at least one second.
    for (int tick = 0; tick < 9; ++tick)
        f.window->automat().Timer2Timer();
    // Nine calls do not start slot 1; the tenth does, as in the fixture tests.
    QVERIFY(!f.running());
    f.window->automat().Timer2Timer();
    QVERIFY(f.running());
    // While a slot's script runs the title shows its name without extension and " +++ ", and the
    // editor shows its lines.
    QCOMPARE(f.window->windowTitle(), QString("Abholen +++ "));
    QCOMPARE(f.editorLines(), (QStringList{"SETZAHL1=7", "SETTEXT1=vom Automat"}));
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.engine().variables().ZAHL1, 7.0);
    QCOMPARE(f.engine().variables().TEXT1, std::string("vom Automat"));

    // Slot 2's script is gone when it comes due: reported, and the automat goes on.
    const int toSlotTwo = f.window->automat().scheduler().Ausloesezaehler(2);
    for (int tick = 0; tick < toSlotTwo; ++tick)
        f.window->automat().Timer2Timer();
    // In the main window the error box is a child of the window itself, under the same object
    // name.
    auto* error = f.window->findChild<QMessageBox*>("AutomatError");
    QVERIFY(error && error->isVisible());
    QVERIFY2(error->text().contains("Weg.qks"), qPrintable(error->text()));
    QVERIFY(!f.running());
    QVERIFY(f.window->automat().running());
    // A failed start resets the counter like a successful one: 2 minutes give 120.
    QCOMPARE(f.window->automat().scheduler().Ausloesezaehler(2), 120);

    // Closing writes the slots into settings, so slot 1's file is then stored under Makro1Datei.
    f.window->close();
    QVERIFY(f.settings.readString(klickrun::SurfwerkSettings::kKey, "Makro1Datei") ==
            script.string());
}

// With /AUTOMAT and an empty slot 1, a Demo.qks in the program folder becomes slot 1's script.
void AutomatTest::demoScriptFillsAnEmptySlotOne() {
    TempFolder folder;
    quellmar::TextFile::writeLines(folder / "Demo.qks", {"SETZAHL1=1"});
    testsupport::FakeRegistryStore settings;
    quellmar::SyntheticInputDevice input;
    // Built by hand over an empty FakeRegistryStore, so no stored slot is already filled.
    klickrun::TMainForm window({folder.path(), settings, input, ','});
    window.setCommandLine({"/AUTOMAT"});
    window.show();
    // The command line is handled after show, so the test waits for commandLineDone before it
    // reads the slots.
    QVERIFY(QTest::qWaitFor([&] { return window.commandLineDone(); }, MainFormFixture::kWaitMs));
    QCOMPARE(window.automat().scheduler().startedSlots().files[0], (folder / "Demo.qks").string());
    for (int tick = 0; tick < 10; ++tick)
        window.automat().Timer2Timer();
    QCOMPARE(window.windowTitle(), QString("Demo +++ "));
    window.close();
}

// Between two runs the locker engaged, and the next run's clicks hit the lock screen.
void AutomatTest::theScreenSaverStaysOffWhileTheAutomatWaits() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus there is nowhere to register the fake screen saver, so the test is
    // skipped.
    if (!bus.isConnected())
        QSKIP("no session bus (the test command starts one)");
    testsupport::FakeScreenSaver saver;
    // Registers the fake under the freedesktop ScreenSaver path and service name, so the program's
    // Inhibit and UnInhibit calls reach it.
    QVERIFY(bus.registerObject("/org/freedesktop/ScreenSaver", &saver,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService("org.freedesktop.ScreenSaver"));
    {
        MainFormFixture f({"/AUTOMAT"});
        QVERIFY(f.window->automat().running());
        QVERIFY(!f.running());
        // Starting the automat with no run makes exactly one Inhibit call, with the program's name
        // and a reason.
        QCOMPARE(saver.calls,
                 QStringList({"Inhibit klickrun Der Klickrun-Automat wartet auf den nächsten Lauf"}));
        f.window->close();
        // Closing the window lifts the inhibition with UnInhibit as the last call.
        QCOMPARE(saver.calls.last(), QString("UnInhibit 42"));
    }
    // Service and object are taken off the bus so later tests on the same connection start clean.
    bus.unregisterService("org.freedesktop.ScreenSaver");
    bus.unregisterObject("/org/freedesktop/ScreenSaver");
}

QTEST_MAIN(AutomatTest)
#include "AutomatTest.moc"
