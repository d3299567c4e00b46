/*
 * Drives the main window's recorder on a real X display: XTest presses and keys go to global
 * screen points, and each test then checks the lines that appear in the script editor. init gives
 * each test a fresh temp working folder, a fake settings store, a local static site and a new
 * window, and cleanup takes them down again. The recorder's save question is replaced by a lambda
 * that counts its calls and returns the first queued answer, so each test picks a file or an empty
 * answer through saveAnswers_. Modal dialogs are answered by whenModal callbacks, which are set
 * before the action that opens them.
 */
#include "klickrun/app/AddressBox.h"
#include "klickrun/app/BottomBar.h"
#include "klickrun/app/ElementPanel.h"
#include "klickrun/app/RecorderController.h"
#include "klickrun/app/ScriptPanel.h"
#include "klickrun/app/TMainForm.h"
#include "klickrun/browser/PageCompletion.h"
#include "klickrun/browser/ScriptRunner.h"
#include "klickrun/browser/WebPage.h"
#include "klickrun/script/ScriptFile.h"
#include "platform/input/XTestInputDevice.h"
#include "support/FakeRegistryStore.h"
#include "support/ModalHandler.h"
#include "support/StaticSiteServer.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWebEngineScript>
#include <QWebEngineView>

// Q_CONSTRUCTOR_FUNCTION runs this before main, so the variable is in place before the web engine
// starts; a non-empty value already set is left as it is.
static void disableWebEngineSandbox() {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
Q_CONSTRUCTOR_FUNCTION(disableWebEngineSandbox)

using quellmar::InputButton;
using quellmar::InputPoint;

namespace {

// Upper bound in milliseconds for page loads, dialogs and page checks; the QTRY macros poll up to
// this long.
constexpr int kWaitMs = 20000;

// XTest clicks take global screen coordinates, so the widget's centre is mapped out of its own
// coordinates.
InputPoint centreOf(const QWidget* widget) {
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return {centre.x(), centre.y()};
}

// A click line without its delay, which depends on the machine: "X;Y".
QString pointOf(const QString& line) {
    // Matches the leading delay: digits, optionally a comma and more digits, then ';'. For
    // "120,5;40;50" the section from field 1 on gives "40;50". A line without the delay yields a
    // text that can equal no point, so the comparison fails and shows the line.
    static const QRegularExpression delay(R"(^\d+(,\d+)?;)");
    return delay.match(line).hasMatch() ? line.section(';', 1) : "no click line: " + line;
}

} // namespace

// The recorder in the real window on a real X server (xvfb): the mouse and
// keys come from XTest, the way a user's would, and the lines it writes are
// read from the editor.
class RecorderWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void threeClicksBecomeThreeLinesAndAreSaved();
    void aDoubleClickOnOnePointWritesOneLine();
    void typingIntoAPageFieldWritesPositionAndKeyLines();
    void aSelectedWordBecomesASearchWithAnotherScript();
    void theEnterThatClosesAnInputBoxIsNotRecorded();
    void goWhileRecordingWritesTheAddressInsteadOfThePress();
    void cancellingTheSaveDialogKeepsTheLines();
    void templateBlockStandsAboveTheCaretLine();
    void ladenRemembersTheFileForTheCaptionAndSpeichernProposesIt();

private:
    klickrun::TMainForm& window() { return *window_; }
    QPushButton* recordButton() { return window().bar().BitBtn1; }
    // An empty editor gives no lines rather than one empty string, so tests can check emptiness
    // and counts directly.
    QStringList editorLines() {
        const QString text = window().scriptPanel().Memo1()->toPlainText();
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
    // A press and release that the recorder has time to look at in between.
    void click(InputPoint point) {
        // The lambda runs between press and release and holds the button down for 50 ms; the wait
        // after it lets the recorder handle the release before the next click.
        device_->click(point, InputButton::Left, [] { QTest::qWait(50); });
        QTest::qWait(50);
    }
    // Maps a point in the browser widget's own coordinates to the global coordinates that XTest
    // needs and that the recorded lines hold.
    InputPoint browserPoint(int x, int y) {
        const QPoint global = window().Browser()->mapToGlobal(QPoint(x, y));
        return {global.x(), global.y()};
    }
    QVariant inPage(const QString& program) {
        // Evaluates the program in the application world, apart from the page's own scripts, and
        // returns its answer.
        const klickrun::ScriptRunner runner(window().Browser());
        return runner.answer(program, QWebEngineScript::ApplicationWorld, "test");
    }
    bool loadPage(const QString& path) {
        // The spy is made before the URL is set, so a completion that comes quickly is not missed;
        // false means no completion within kWaitMs.
        QSignalSpy complete(&window().completion(), &klickrun::PageCompletion::complete);
        window().Browser()->setUrl(QUrl(site_->url(path)));
        return complete.wait(kWaitMs);
    }
    // The centre of the element with the id, in the browser's coordinates.
    InputPoint elementCentre(const QString& id) {
        // Rounds the centre of the element's bounding rectangle; if no list comes back, value()
        // falls back to 0,0.
        const QVariantList box =
            inPage(
                QString("(function(){var b=document.getElementById('%1').getBoundingClientRect();"
                        "return [Math.round(b.left+b.width/2), Math.round(b.top+b.height/2)];})()")
                    .arg(id))
                .toList();
        return browserPoint(box.value(0).toInt(), box.value(1).toInt());
    }
    void startRecording() {
        // The record button toggles. Its text reading "Stop Rec" shows that recording began, and
        // the editor must then be empty, even if it held text before.
        click(centreOf(recordButton()));
        QTRY_COMPARE(recordButton()->text(), QString("Stop Rec"));
        QVERIFY(editorLines().isEmpty());
    }
    void stopRecording() {
        // A second press on the same button ends recording; the save question comes at this point,
        // as the save-count checks show.
        click(centreOf(recordButton()));
        QTRY_COMPARE(recordButton()->text(), QString("Record"));
    }

    // Opened once in initTestCase and kept for every test; each window also gets it as its input
    // device.
    std::unique_ptr<quellmar::XTestInputDevice> device_;
    std::unique_ptr<testsupport::TempFolder> folder_;
    std::unique_ptr<testsupport::FakeRegistryStore> settings_;
    std::unique_ptr<testsupport::StaticSiteServer> site_;
    std::unique_ptr<klickrun::TMainForm> window_;
    // The working directory from before init; cleanup restores it before the temp folder is
    // removed.
    QString previousFolder_;
    // Only the front answer is ever returned; with an empty list the question gets an empty
    // QString, which the cancel test relies on.
    std::vector<QString> saveAnswers_;
    int saveQuestions_ = 0;
};

void RecorderWindowTest::initTestCase() {
    // main chooses offscreen when DISPLAY is unset, and the platform name shows that here; either
    // skip ends the whole case, since every test needs the device.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no X server (DISPLAY is not set)");
    device_ = quellmar::XTestInputDevice::open();
    if (!device_)
        QSKIP("the X server has no XTest extension");
}

void RecorderWindowTest::init() {
    folder_ = std::make_unique<testsupport::TempFolder>();
    previousFolder_ = QDir::currentPath();
    // The window is made while the temp folder is the working directory, so anything it writes to
    // relative paths ends up in that folder.
    QDir::setCurrent(QString::fromStdString(folder_->path().string()));
    settings_ = std::make_unique<testsupport::FakeRegistryStore>();
    site_ =
        std::make_unique<testsupport::StaticSiteServer>(QUELLMAR_TEST_DATA_DIR "/klickrun-site");
    window_ = std::make_unique<klickrun::TMainForm>(
        klickrun::TMainForm::Parts{folder_->path(), *settings_, *device_, ','});
    saveQuestions_ = 0;
    saveAnswers_.clear();
    // Counts each save question so tests can check that it came exactly once.
    window().recorder().setSaveQuestion([this] {
        ++saveQuestions_;
        return saveAnswers_.empty() ? QString() : saveAnswers_.front();
    });
    window().show();
    // Exposure makes the window's global geometry valid before any mapped point is clicked; the
    // window's command-line handling must then finish before the record button is used.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY_WITH_TIMEOUT(window().commandLineDone(), kWaitMs);
    QVERIFY(recordButton()->isEnabled());
}

void RecorderWindowTest::cleanup() {
    // The window is destroyed before the site it may still load from, and the working directory is
    // restored before the temp folder it points into is deleted.
    window_.reset();
    site_.reset();
    QDir::setCurrent(previousFolder_);
    folder_.reset();
}

void RecorderWindowTest::threeClicksBecomeThreeLinesAndAreSaved() {
    // Queuing this path makes the save question return it, so stopping writes the recorded lines
    // to this file.
    const QString file = QString::fromStdString((folder_->path() / "aufnahme.qks").string());
    saveAnswers_ = {file};
    // Old text in the editor checks that starting a recording clears it.
    window().scriptPanel().Memo1()->setPlainText("an old script");
    startRecording();
    const InputPoint points[] = {browserPoint(40, 50), browserPoint(300, 60),
                                 browserPoint(120, 200)};
    for (const InputPoint& point : points)
        click(point);
    stopRecording();
    const QStringList lines = editorLines();
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pointOf(lines[i]), QString("%1;%2").arg(points[i].x).arg(points[i].y));
    QCOMPARE(saveQuestions_, 1);
    std::vector<std::string> saved;
    for (const QString& line : lines)
        saved.push_back(line.toStdString());
    // The saved file holds the editor's lines, one for one and in order.
    QCOMPARE(klickrun::ScriptFile::read(file.toStdString()), saved);
}

void RecorderWindowTest::aDoubleClickOnOnePointWritesOneLine() {
    startRecording();
    const InputPoint point = browserPoint(200, 100);
    // Two clicks at one point, with no pause in a press or between the clicks; the recorder has to
    // merge them into a single line.
    device_->click(point, InputButton::Left, {});
    device_->click(point, InputButton::Left, {});
    // Gives the recorder time to handle both clicks before the stop click comes.
    QTest::qWait(100);
    stopRecording();
    QCOMPARE(editorLines().size(), 1);
    QCOMPARE(pointOf(editorLines()[0]), QString("%1;%2").arg(point.x).arg(point.y));
}

void RecorderWindowTest::typingIntoAPageFieldWritesPositionAndKeyLines() {
    QVERIFY(loadPage("fields.html"));
    const InputPoint field = elementCentre("city");
    startRecording();
    click(field);
    // Keys are sent only after the field has focus, so they reach it.
    QTRY_VERIFY_WITH_TIMEOUT(inPage("document.activeElement.id").toString() == "city", kWaitMs);
    // The field's value turning to "a" confirms that the page got the press and release before
    // recording stops.
    device_->key(true, 0x41);
    device_->key(false, 0x41);
    QTRY_COMPARE_WITH_TIMEOUT(inPage("document.getElementById('city').value").toString(),
                              QString("a"), kWaitMs);
    stopRecording();
    const QStringList lines = editorLines();
    const QString at = QString("%1;%2").arg(field.x).arg(field.y);
    const QString minusAt = QString("-%1;-%2").arg(field.x).arg(field.y);
    // Five lines: the click at the field, then for the press and for the release a line with the
    // negated point followed by its EINGABE line; the delay is stripped from position lines only.
    QVERIFY2(lines.size() == 5, qPrintable(lines.join(" | ")));
    QCOMPARE(pointOf(lines[0]), at);
    QCOMPARE(pointOf(lines[1]), minusAt);
    QCOMPARE(lines[2], QString("EINGABE:256,65,0"));
    QCOMPARE(pointOf(lines[3]), minusAt);
    QCOMPARE(lines[4], QString("EINGABE:257,65,0"));
}

void RecorderWindowTest::aSelectedWordBecomesASearchWithAnotherScript() {
    QVERIFY(loadPage("welcome.html"));
    // Selects the first ten characters of the second paragraph's first text node, and the next
    // check confirms them.
    inPage("(function(){var t=document.getElementsByTagName('p')[1].firstChild;"
           "var r=document.createRange();r.setStart(t,0);r.setEnd(t,10);"
           "var s=window.getSelection();s.removeAllRanges();s.addRange(r);})()");
    QCOMPARE(inPage("String(window.getSelection())").toString(), QString("Kontostand"));
    startRecording();
    // The recorder has to notice the page's selection before the next press reaches it.
    QTRY_VERIFY_WITH_TIMEOUT(window().recorder().pageHasTextSelection(), kWaitMs);
    QStringList asked;
    // The second handler is registered inside the first, so it catches the second input dialog,
    // which opens after the first is accepted; asked keeps the title and label of each.
    testsupport::whenModal([&](QWidget* first) {
        auto* box = qobject_cast<QInputDialog*>(first);
        asked << box->windowTitle() + "|" + box->labelText();
        box->setTextValue("Preis");
        box->accept();
        testsupport::whenModal([&](QWidget* second) {
            auto* next = qobject_cast<QInputDialog*>(second);
            asked << next->windowTitle() + "|" + next->labelText();
            next->setTextValue("other.qks");
            next->accept();
        });
    });
    // A press outside the page leaves its selection as it is.
    // A user lets go of the button before answering the boxes.
    device_->click(centreOf(&window().elementPanel()), InputButton::Left, {});
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 2, kWaitMs);
    // The extra 100 ms lets any late line arrive, so a stray line would show in the comparison.
    QTest::qWait(100);
    QVERIFY2(editorLines() == (QStringList{"SUCHE:Preis", "other.qks"}),
             qPrintable(editorLines().join(" | ")));
    stopRecording();
    QCOMPARE(editorLines(), (QStringList{"SUCHE:Preis", "other.qks"}));
    QCOMPARE(asked, (QStringList{"Was soll gesucht werden?|Begriff",
                                 "Welches Script soll stattdessen ausgeführt werden (Dateiname)?|"
                                 "Neues Script?"}));
    // After recording the search, the page has no selection left.
    QCOMPARE(inPage("String(window.getSelection())").toString(), QString());
}

// The release of that Enter reaches the main window once the box is gone,
// and was recorded as a position line and EINGABE:257,13,0.
void RecorderWindowTest::theEnterThatClosesAnInputBoxIsNotRecorded() {
    QVERIFY(loadPage("welcome.html"));
    inPage("(function(){var t=document.getElementsByTagName('p')[1].firstChild;"
           "var r=document.createRange();r.setStart(t,0);r.setEnd(t,10);"
           "var s=window.getSelection();s.removeAllRanges();s.addRange(r);})()");
    startRecording();
    QTRY_VERIFY_WITH_TIMEOUT(window().recorder().pageHasTextSelection(), kWaitMs);
    int answered = 0;
    testsupport::whenModal([&](QWidget* first) {
        auto* box = qobject_cast<QInputDialog*>(first);
        box->setTextValue("Preis");
        box->accept();
        testsupport::whenModal([&](QWidget* second) {
            auto* next = qobject_cast<QInputDialog*>(second);
            next->setTextValue("other.qks");
            // The box is activated and given 100 ms so that the XTest key press goes to it.
            next->activateWindow();
            QTest::qWait(100);
            answered = 1;
            // The user's Enter: its press closes the box.
            device_->key(true, 0x0D);
        });
    });
    device_->click(centreOf(&window().elementPanel()), InputButton::Left, {});
    // The release is sent only after no modal is left, so it reaches the main window, the case
    // under test.
    QTRY_COMPARE_WITH_TIMEOUT(answered, 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWaitMs);
    device_->key(false, 0x0D);
    // Gives a wrongly recorded release 300 ms to show up in the editor.
    QTest::qWait(300);
    QCOMPARE(editorLines(), (QStringList{"SUCHE:Preis", "other.qks"}));
    stopRecording();
    QCOMPARE(editorLines(), (QStringList{"SUCHE:Preis", "other.qks"}));
}

void RecorderWindowTest::goWhileRecordingWritesTheAddressInsteadOfThePress() {
    const QString address = site_->url("welcome.html");
    startRecording();
    click(browserPoint(50, 50));
    // The address goes into the box directly, not through XTest, so the Go press is the only new
    // action the recorder sees.
    window().bar().Address->setEditText(address);
    QSignalSpy complete(&window().completion(), &klickrun::PageCompletion::complete);
    // The spy exists before Go is pressed, so the completion of the load is caught.
    click(centreOf(window().bar().Go));
    QVERIFY(complete.wait(kWaitMs));
    stopRecording();
    const QStringList lines = editorLines();
    // Two lines: the browser click, then the address in place of a position line for the Go press.
    QVERIFY2(lines.size() == 2, qPrintable(lines.join(" | ")));
    QCOMPARE(pointOf(lines[0]),
             QString("%1;%2").arg(browserPoint(50, 50).x).arg(browserPoint(50, 50).y));
    QCOMPARE(lines[1], address);
}

void RecorderWindowTest::cancellingTheSaveDialogKeepsTheLines() {
    startRecording();
    // No answer is queued, so the save question gets an empty string; the line stays in the editor
    // and no .qks file appears in the temp folder.
    click(browserPoint(10, 10));
    stopRecording();
    QCOMPARE(saveQuestions_, 1);
    QCOMPARE(editorLines().size(), 1);
    QVERIFY(QDir(QString::fromStdString(folder_->path().string()))
                .entryList({"*.qks"}, QDir::Files)
                .isEmpty());
}

void RecorderWindowTest::templateBlockStandsAboveTheCaretLine() {
    QPlainTextEdit* editor = window().scriptPanel().Memo1();
    editor->setPlainText("eins\nzwei\ndrei\nvier");
    // Block 2 is "drei"; putting the caret at its end makes it the caret line.
    QTextCursor caret(editor->document()->findBlockByNumber(2));
    caret.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(caret);
    // Button10 is found by its object name; its three-line block goes in above "drei", and the
    // lines after it keep their order.
    window().scriptPanel().findChild<QPushButton*>("Button10")->click();
    QCOMPARE(editorLines(), (QStringList{"eins", "zwei", "SUCHEZAHL1: TEXT", "TEXT vor der Zahl",
                                         "TEXT nach der Zahl", "drei", "vier"}));
}

void RecorderWindowTest::ladenRemembersTheFileForTheCaptionAndSpeichernProposesIt() {
    const std::filesystem::path file = folder_->path() / "Portal.qks";
    klickrun::ScriptFile::write(file, {"SETTEXT1=abc"});
    const QString name = QString::fromStdString(file.string());
    QString proposed;
    // Answers the file dialog that Button6 opens by choosing the file just written.
    testsupport::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        testsupport::chooseFile(dialog, name);
        static_cast<QDialog*>(dialog)->accept();
    });
    window().scriptPanel().Button6()->click();
    QCOMPARE(editorLines(), QStringList{"SETTEXT1=abc"});
    // The loaded script names the window when it sets a text.
    QSignalSpy titles(&window(), &QWidget::windowTitleChanged);
    // Button5's text reading TEST marks the point after which the title changes are checked; the
    // first change carries the file's name without its folder.
    window().scriptPanel().Button5()->click();
    QTRY_COMPARE_WITH_TIMEOUT(window().scriptPanel().Button5()->text(), QString("TEST"), kWaitMs);
    QVERIFY(!titles.isEmpty());
    QCOMPARE(titles.first().first().toString(), QString("Portal.qks"));
    // New editor text, so the save has something different from the file to write.
    window().scriptPanel().Memo1()->setPlainText("SETZAHL1=7");
    testsupport::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // The dialog's first preselected file must be the one that was loaded.
        proposed = dialog->selectedFiles().value(0);
        // The file exists: the dialog asks before it is replaced.
        testsupport::whenModal([](QWidget* question) {
            if (auto* box = qobject_cast<QMessageBox*>(question))
                box->button(QMessageBox::Yes)->click();
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    window().scriptPanel().Button7()->click();
    QCOMPARE(proposed, name);
    // The file now holds the editor's new text in place of the old line.
    QCOMPARE(klickrun::ScriptFile::read(file), std::vector<std::string>{"SETZAHL1=7"});
}

int main(int argc, char** argv) {
    // Without an X server the xcb platform cannot start; the tests then skip.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QT_QPA_PLATFORM has to be set before the QApplication is constructed, because the
    // application reads it then.
    QApplication app(argc, argv);
    RecorderWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecorderWindowTest.moc"
