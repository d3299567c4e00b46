/*
 * Drives the Klickrun main window inside the test process through MainFormFixture, which builds a
 * fresh TMainForm for each test in a temporary program folder of its own, over the local test
 * site, with the current folder switched to that folder. Most tests put script lines into the
 * editor, press the Test button, and then poll the run state, the status text, the interpreter's
 * variables or the browser's address until these settle or the fixture's wait ends. Modal windows
 * that open during a run are handled by whenModal callbacks or by the fixture's closeModals, which
 * read the window and close it so the run can go on. Files and settings written at close are read
 * back from the fixture's folder and its FakeRegistryStore. Two tests are table-driven and take
 * their rows from the matching _data slots.
 */
#include "MainFormFixture.h"

#include "common/TextFile.h"
#include "klickrun/app/ElementPanel.h"
#include "klickrun/app/SpeedButton.h"
#include "klickrun/host/SurfwerkSettings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTcpServer>
#include <QListWidget>
#include <QMenu>
#include <QtTest>

using testsupport::MainFormFixture;

// Every slot builds its own MainFormFixture, so no window, settings store, site server or folder
// carries over from one test to the next.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheDesignedStates();
    void commandLineWithoutAScriptOnlyPresetsTheVariables_data();
    void commandLineWithoutAScriptOnlyPresetsTheVariables();
    void favouriteIsSavedOnceAndWrittenAtClose();
    void theStripAndPraesentationoffRestoreTheBar();
    void scriptFillsAndSendsAFormInTheBrowser();
    void missingFormStopsTheRunOnItsLine();
    void failedIndexIsReportedAndTheRunGoesOn();
    void blockedAddressPausesTheRunUntilAnotherPageCompletes();
    void popupIsBlockedOrLoadedIntoTheBrowser();
    void designModeFillsTheListsAndDoubleClicksInsertLines();
    void aPageThatFailsToLoadLetsTheRunGoOn();
    void aPageThatNeverFinishesStopsTheRunNamingTheAddress();
    void stopDuringALoadSaysWhoStoppedItAndResetsTheBar();
    void stalledLineIsShownInTheStatus();
    void addressListChoiceAndEnterNavigate();
    void aPageCompletingBehindAMessageWindowWaitsForIt();
    void elementInformationNamesTheElementUnderTheCursor();
    void thePasswordIsShownAsDotsInListsLabelAndDump();
    void aRefusedPasswordHandOverIsSaidInTheStatus();
    void theAddressBoxNeverShowsTheHandedOverPasswordOrACopy();
    void aDoubleClickWaitsForItsFirstClicksElementSetting();
    void anUnreadableTestQksNeitherBreaksStopNorClose_data();
    void anUnreadableTestQksNeitherBreaksStopNorClose();
};

void MainFormTest::startsWithTheDesignedStates() {
    MainFormFixture f;
    QCOMPARE(f.window->windowTitle(), QString("Klickwerk"));
    // Both toggles are flat in the design and toggled once at the first show.
    QVERIFY(!f.window->bar().SpeedButton3->isFlat());
    QVERIFY(!f.window->bar().SpeedButton4->isFlat());
    QVERIFY(f.window->bar().SpeedButton5->isFlat());
    // Of the interpreter's three switches, Mausabbruch starts on and the popup block and left-hand
    // switch start off. The 60 pixel bar height is the value that the strip button and
    // PRAESENTATIONOFF are later measured against.
    QVERIFY(f.engine().switches().Mausabbruch);
    QVERIFY(!f.engine().switches().PopupSperre);
    QVERIFY(!f.engine().switches().Linkshaender);
    QCOMPARE(f.testButton()->text(), QString("Test"));
    QVERIFY(!f.running());
    QCOMPARE(f.window->bar().height(), 60);
}

// Each row is a command line that starts no script. Its first argument lands in TEXT1 and a second
// one lands in ZAHL1, read with the decimal comma, so "2,5" becomes 2.5. In the START row the file
// is missing, so the word START itself becomes TEXT1 and ZAHL1 stays 0.
void MainFormTest::commandLineWithoutAScriptOnlyPresetsTheVariables_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<double>("zahl1");
    QTest::newRow("lower-case script name") << QStringList{"portal.qks"} << "portal.qks" << 0.0;
    QTest::newRow("START with a missing file")
        << QStringList{"START", "missing.qks", "3", "user"} << "START" << 0.0;
    QTest::newRow("presets in their order") << QStringList{"abc", "2,5"} << "abc" << 2.5;
}

// The fixture waits for commandLineDone, so the variables are already set when they are read. The
// last check shows that the presets did not start a run.
void MainFormTest::commandLineWithoutAScriptOnlyPresetsTheVariables() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, text1);
    QFETCH(double, zahl1);
    MainFormFixture f(arguments);
    QCOMPARE(QString::fromStdString(f.engine().variables().TEXT1), text1);
    QCOMPARE(f.engine().variables().ZAHL1, zahl1);
    QVERIFY(!f.running());
}

// Two SpeedButton2 clicks with addresses that differ only in letter case add a single entry.
// Adressen.txt keeps that entry exactly once, in the first spelling. SpeedButton5 starts flat and
// is clicked once, so reading false back from the fake store shows the settings were written at
// close. SurfwerkSettings::load gets a predicate that returns false for any path.
void MainFormTest::favouriteIsSavedOnceAndWrittenAtClose() {
    MainFormFixture f;
    QComboBox* address = f.window->bar().Address;
    const int before = address->count();
    address->setEditText("http://127.0.0.1/Favorit.html");
    f.window->SpeedButton2Click();
    address->setEditText("HTTP://127.0.0.1/favorit.HTML");
    f.window->SpeedButton2Click();
    QCOMPARE(address->count(), before + 1);
    f.window->bar().SpeedButton5->click();
    f.window->close();
    const std::vector<std::string> saved =
        quellmar::TextFile::readLines(f.folder / "Adressen.txt");
    QCOMPARE(std::count(saved.begin(), saved.end(), "http://127.0.0.1/Favorit.html"), 1);
    const klickrun::SurfwerkSettings stored = klickrun::SurfwerkSettings::load(
        f.settings, f.folder.path(), [](const std::filesystem::path&) { return false; });
    QVERIFY(!stored.SpeedButton5Flat);
}

// The same unreadable Test.qks is met once through the STOPP click and once through closing the
// window directly.
void MainFormTest::anUnreadableTestQksNeitherBreaksStopNorClose_data() {
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("STOPP") << false;
    QTest::newRow("closing the window") << true;
}

// STOPP and the close reload the editor from "Test.qks"; a folder of that
// name must not end the program before the settings are written.
void MainFormTest::anUnreadableTestQksNeitherBreaksStopNorClose() {
    QFETCH(bool, byClosing);
    MainFormFixture f;
    // This click flips SpeedButton5's flat flag away from its starting state, so the read-back at
    // the end can tell written settings from untouched ones.
    f.window->bar().SpeedButton5->click();
    f.runLines({"WARTEZEIT:100000", "SETTEXT1=nie"});
    QVERIFY(f.running());
    // remove clears any Test.qks file so that create_directory can take the name; remove does
    // nothing when there is no such entry. The swap happens while the run waits on WARTEZEIT,
    // which is before the reload.
    std::filesystem::remove(f.folder / "Test.qks");
    std::filesystem::create_directory(f.folder / "Test.qks");
    if (!byClosing) {
        const QStringList before = f.editorLines();
        // During the run this button reads STOPP, and clicking it ends the run. The reload from
        // the directory fails, so the editor keeps its lines, and the status names the full path
        // with "cannot read the file".
        f.testButton()->click();
        QVERIFY(!f.running());
        // After a stop the button reads TEST in capitals, not the Test of a fresh window.
        QCOMPARE(f.testButton()->text(), QString("TEST"));
        QCOMPARE(f.editorLines(), before);
        const QString status = f.window->statusText();
        QVERIFY2(status.contains(QString::fromStdString((f.folder / "Test.qks").string())) &&
                     status.contains("cannot read the file"),
                 qPrintable(status));
    }
    f.window->close();
    // Both paths must leave a written Adressen.txt and stored settings, which shows that the close
    // got past the failed reload.
    QVERIFY(std::filesystem::is_regular_file(f.folder / "Adressen.txt"));
    const klickrun::SurfwerkSettings stored = klickrun::SurfwerkSettings::load(
        f.settings, f.folder.path(), [](const std::filesystem::path&) { return false; });
    QVERIFY(!stored.SpeedButton5Flat);
}

// SpeedButton1 shrinks the bar to a 5 pixel strip. The script command PRAESENTATIONOFF restores
// the bar to 60 pixels and sets the script panel to 200 pixels wide.
void MainFormTest::theStripAndPraesentationoffRestoreTheBar() {
    MainFormFixture f;
    f.window->bar().SpeedButton1->click();
    QCOMPARE(f.window->bar().height(), 5);
    f.runLines({"PRAESENTATIONOFF"});
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.window->bar().height(), 60);
    QCOMPARE(f.window->scriptPanelWidth(), 200);
}

// The login form is addressed by its name and also by index 0. After the send click, both
// submitted fields show up in the query of welcome.html. SUCHEZAHL1 reads the text between <b> and
// </b> after Kontostand, giving 1234.56. The label writes it as 1234,56 because the fixture builds
// the window with ',' as the separator.
void MainFormTest::scriptFillsAndSendsAFormInTheBrowser() {
    MainFormFixture f;
    f.runLines({f.site.url("login.html"), "FORM:login,user,anna", "FORM:0,password,geheim",
                "FORM:login,send,CLICK", "SUCHEZAHL1:Kontostand", "<b>", "</b>"});
    QVERIFY(f.waitForRunEnd());
    QVERIFY(f.window->Browser()->url().toString().contains("welcome.html?user=anna&password=geheim"));
    QCOMPARE(f.engine().variables().ZAHL1, 1234.56);
    QCOMPARE(f.window->label1Text(), QString("Z1:1234,56  Z2:0"));
}

// WARTEGRENZE:0;0;0 removes the wait for elements, so FORM:9 fails at once. closeModals closes the
// error window and records its text, and the test waits until two texts are recorded. The run then
// stays paused with the failing line first in the editor and the button reading STOPP. SETTEXT1
// never runs, and the final click ends the run.
void MainFormTest::missingFormStopsTheRunOnItsLine() {
    MainFormFixture f;
    QVERIFY(f.loadPage("fields.html"));
    f.closeModals();
    // Without the element wait the form is missed at once.
    f.runLines({"WARTEGRENZE:0;0;0", "FORM:9,user,abc", "SETTEXT1=nie"});
    QVERIFY(QTest::qWaitFor([&] { return f.modalTexts.size() >= 2; }, MainFormFixture::kWaitMs));
    QCOMPARE(f.modalTexts.front(), QString("Kann Formular 9 nicht finden"));
    QVERIFY(f.running());
    QCOMPARE(f.editorLines().front(), QString("FORM:9,user,abc"));
    QCOMPARE(f.testButton()->text(), QString("STOPP"));
    f.testButton()->click();
    QVERIFY(!f.running());
}

// An index that is not a number gives an error status that lists the line's parts joined by "=>".
// Unlike a missing form, it does not pause the run: the next line still sets TEXT1.
void MainFormTest::failedIndexIsReportedAndTheRunGoesOn() {
    MainFormFixture f;
    QVERIFY(f.loadPage("fields.html"));
    f.runLines({"INDEX:INDEX,x,CLICK", "SETTEXT1=weiter"});
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.window->statusText(), QString("Fehler Script: Index => x => CLICK"));
    QCOMPARE(f.engine().variables().TEXT1, std::string("weiter"));
}

// With POPUPON the banner address is refused, the status reads URL geblockt, and the run waits
// with TEXT1 still empty. Loading another page through the address box and GoClick completes a
// page, and that lets the run go on to its last line.
void MainFormTest::blockedAddressPausesTheRunUntilAnotherPageCompletes() {
    MainFormFixture f;
    QVERIFY(f.loadPage("links.html"));
    f.runLines({"POPUPON", f.site.url("banner.html"), "SETTEXT1=weiter"});
    QVERIFY(f.waitForStatus("URL geblockt"));
    QVERIFY(f.running());
    QCOMPARE(f.engine().variables().TEXT1, std::string());
    f.window->bar().Address->setEditText(f.site.url("welcome.html"));
    f.window->GoClick();
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.engine().variables().TEXT1, std::string("weiter"));
}

// The element at index 5 of popup.html opens a popup. With POPUPON the popup is blocked and the
// browser stays on popup.html. With POPUPOFF the popup's target, welcome.html, is loaded into the
// browser itself.
void MainFormTest::popupIsBlockedOrLoadedIntoTheBrowser() {
    MainFormFixture f;
    QVERIFY(f.loadPage("popup.html"));
    f.runLines({"POPUPON", "INDEX:INDEX,5,CLICK"});
    QVERIFY(f.waitForStatus("Popup wurde geblockt"));
    QVERIFY(f.waitForRunEnd());
    QVERIFY(f.window->Browser()->url().toString().endsWith("popup.html"));
    f.runLines({"POPUPOFF", "INDEX:INDEX,5,CLICK"});
    QVERIFY(QTest::qWaitFor(
        [&] { return f.window->Browser()->url().toString().endsWith("welcome.html"); },
        MainFormFixture::kWaitMs));
}

// The element lists stay empty until ENTWURFON switches design mode on. The page is then loaded a
// second time so the lists are filled from it; fields.html gives two form entries and at least
// eight field entries.
void MainFormTest::designModeFillsTheListsAndDoubleClicksInsertLines() {
    MainFormFixture f;
    QVERIFY(f.loadPage("fields.html"));
    QCOMPARE(f.window->elementPanel().widget(klickrun::ElementPanel::List::Fields)->count(), 0);
    f.runLines({"ENTWURFON"});
    QVERIFY(f.waitForRunEnd());
    QVERIFY(f.loadPage("fields.html"));
    klickrun::ElementPanel& panel = f.window->elementPanel();
    QListWidget* forms = panel.widget(klickrun::ElementPanel::List::Forms);
    QListWidget* fields = panel.widget(klickrun::ElementPanel::List::Fields);
    QCOMPARE(forms->count(), 2);
    QVERIFY(forms->item(1)->text().startsWith("FORM "));
    QVERIFY(forms->item(1)->text().contains(";fields;  action: "));
    QVERIFY(fields->count() >= 8);
    const QString city = fields->item(1)->text();
    QVERIFY2(city.startsWith("INPUT ") && city.contains(";city;"), qPrintable(city));

    // showLines({}) empties the editor so that the line the double click inserts becomes its first
    // line.
    f.window->scriptPanel().showLines({});
    emit panel.entryDoubleClicked(klickrun::ElementPanel::List::Fields, 1, city);
    // The index is the text after the first space, up to the first semicolon. For example, an
    // entry "INPUT 3;city;…" gives 3 and the line INDEX:INDEX,3, with the action left empty.
    const QString index = city.section(' ', 1).section(';', 0, 0);
    QCOMPARE(f.editorLines().front(), "INDEX:INDEX," + index + ",");

    // With a form chosen the line addresses the field by its name in that form.
    emit panel.entryClicked(klickrun::ElementPanel::List::Forms, 1, forms->item(1)->text());
    // Clicking the form rebuilds the field list for that form, and the city field is now its first
    // row.
    QVERIFY(fields->item(0)->text().contains(";city;"));
    f.window->scriptPanel().showLines({});
    emit panel.entryDoubleClicked(klickrun::ElementPanel::List::Fields, 0, fields->item(0)->text());
    QCOMPARE(f.editorLines().front(), QString("FORM:fields,city,"));
}

// Listening on port 0 lets the system pick a free port, and closing the server leaves nothing on
// it, so the address refuses connections. The failed load leaves an error status, yet the run
// still goes on to set TEXT1.
void MainFormTest::aPageThatFailsToLoadLetsTheRunGoOn() {
    MainFormFixture f;
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const QString refused = QString("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    f.runLines({refused, "SETTEXT1=weiter"});
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.engine().variables().TEXT1, std::string("weiter"));
    QVERIFY(f.window->statusText().startsWith("Seite konnte nicht geladen werden"));
}

// No line may act on a half page or on the page before: the load stops and
// the run with it, and the message names the address.
void MainFormTest::aPageThatNeverFinishesStopsTheRunNamingTheAddress() {
    MainFormFixture f;
    f.runLines({"WARTEGRENZE:0;0;1,5", f.site.url("hold/never.html"), "SETTEXT1=nie"});
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.engine().variables().TEXT1, std::string());
    QVERIFY2(f.window->statusText().contains("Seite " + f.site.url("hold/never.html") +
                                             " nicht innerhalb von 1,5 s geladen"),
             qPrintable(f.window->statusText()));
    QVERIFY(f.window->statusText().startsWith("Script angehalten in Zeile 2 (http://"));
}

void MainFormTest::stopDuringALoadSaysWhoStoppedItAndResetsTheBar() {
    MainFormFixture f;
    const QString address = f.site.url("hold/never.html");
    f.runLines({address, "SETTEXT1=weiter"});
    // Waiting until the server has recorded the request makes sure the Stop click hits a load that
    // is still in progress. Unlike the timeout case, the run then goes on to the next line.
    QVERIFY(QTest::qWaitFor([&] { return f.site.paths.contains("/hold/never.html"); },
                            MainFormFixture::kWaitMs));
    f.window->bar().Stop->click();
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.engine().variables().TEXT1, std::string("weiter"));
    QCOMPARE(f.window->statusText(), "Laden von " + address + " durch Benutzer abgebrochen");
    // The browser's own last report of the stopped load must not set the bar again.
    QTest::qWait(200);
    QCOMPARE(f.window->bar().WebProgress->value(), 0);
}

void MainFormTest::stalledLineIsShownInTheStatus() {
    MainFormFixture f;
    QVERIFY(f.loadPage("links.html"));
    // The unknown line GIBTESNICHT keeps the run going, and its text appears in the status. The
    // final click, on a button that now reads STOPP, ends the run before the fixture is destroyed.
    f.runLines({"KEINABBRUCH", "GIBTESNICHT"});
    QVERIFY(QTest::qWaitFor([&] { return f.window->statusText().contains("GIBTESNICHT"); },
                            MainFormFixture::kWaitMs));
    QVERIFY(f.running());
    f.testButton()->click();
}

// The first navigation is a choice from the popup list confirmed with Return, the second is Return
// typed in the line edit. One spy collects the completions of both, and each wait needs one more.
void MainFormTest::addressListChoiceAndEnterNavigate() {
    MainFormFixture f;
    klickrun::AddressBox* address = f.window->bar().Address;
    address->addItem(f.site.url("welcome.html"));
    QSignalSpy complete(&f.window->completion(), &klickrun::PageCompletion::complete);
    address->showPopup();
    QAbstractItemView* list = address->view();
    list->setCurrentIndex(list->model()->index(address->count() - 1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(complete.wait(MainFormFixture::kWaitMs));
    QVERIFY(f.window->Browser()->url().toString().endsWith("welcome.html"));

    address->lineEdit()->setText(f.site.url("links.html"));
    QTest::keyClick(address->lineEdit(), Qt::Key_Return);
    QVERIFY(complete.wait(MainFormFixture::kWaitMs));
    QVERIFY(f.window->Browser()->url().toString().endsWith("links.html"));
}

void MainFormTest::aPageCompletingBehindAMessageWindowWaitsForIt() {
    MainFormFixture f;
    // A slowDelayMs of 300 holds back the slow/ page, so it completes while the MELDUNG window is
    // already open.
    f.site.slowDelayMs = 300;
    std::string textWhileOpen = "not seen";
    // The handler waits until welcome.html is shown and completion has stopped watching, then
    // waits 300 ms more before reading TEXT1. TEXT1 must still be empty, because SETTEXT1 may run
    // only after the window closes.
    testsupport::whenModal([&](QWidget* modal) {
        // The page arrives while the message window is open; the run must wait for the window.
        QTest::qWaitFor([&] { return f.window->Browser()->url().toString().endsWith("welcome.html") &&
                                     !f.window->completion().isWatching(); },
                        MainFormFixture::kWaitMs);
        QTest::qWait(300);
        textWhileOpen = f.engine().variables().TEXT1;
        modal->close();
    });
    f.runLines({"KEINABBRUCH", "READYOFF", f.site.url("slow/welcome.html"), "MELDUNG:warten",
                "SETTEXT1=danach"});
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(textWhileOpen, std::string());
    QCOMPARE(f.engine().variables().TEXT1, std::string("danach"));
}

void MainFormTest::elementInformationNamesTheElementUnderTheCursor() {
    MainFormFixture f;
    // The window is enlarged so the link lies inside the view.
    f.window->resize(1000, 700);
    QVERIFY(f.loadPage("welcome.html"));
    QSignalSpy info(&f.window->page(), &klickrun::WebPage::elementInfoRequested);
    // JavaScript in the page returns the centre of the first a element in view coordinates,
    // retried every 50 ms until a result arrives. That centre is added to the view's global origin
    // to get the cursor position.
    const QPoint link = f.window->Browser()->mapToGlobal(QPoint(0, 0)) + [&] {
        QVariant box;
        QTest::qWaitFor([&] {
            f.window->Browser()->page()->runJavaScript(
                "(function(){var r=document.querySelector('a').getBoundingClientRect();"
                "return [Math.round(r.left+r.width/2), Math.round(r.top+r.height/2)];})()",
                [&](const QVariant& v) { box = v; });
            QTest::qWait(50);
            return box.isValid();
        }, MainFormFixture::kWaitMs);
        return QPoint(box.toList().value(0).toInt(), box.toList().value(1).toInt());
    }();
    QCursor::setPos(link);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    testsupport::whenModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown = box->text();
            format = box->textFormat();
        }
        modal->close();
    });
    // Panel1Click reports the element under the cursor in a message box, which the handler reads
    // and closes.
    f.window->Panel1Click();
    QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }, MainFormFixture::kWaitMs));
    // One value a line, and the page's source as text, not rendered.
    const QStringList lines = shown.split('\n');
    QVERIFY2(lines.size() >= 8, qPrintable(shown));
    QVERIFY2(lines.contains("Name: A"), qPrintable(shown));
    QVERIFY2(lines.contains("Index:8"), qPrintable(shown));
    QVERIFY2(lines.last().startsWith("outerHtml:<a "), qPrintable(shown));
    QCOMPARE(format, Qt::PlainText);
}

// TEXT2, the portal's password, typed into the page by a script: the label,
// the element lists, the line a double click writes and Elemente.txt never
// show it. The page's heading holds the same word, so the dump has it too.
void MainFormTest::thePasswordIsShownAsDotsInListsLabelAndDump() {
    // Design mode is switched on first so that the lists are filled when login.html loads.
    MainFormFixture f;
    f.runLines({"ENTWURFON"});
    QVERIFY(f.waitForRunEnd());
    QVERIFY(f.loadPage("login.html"));
    f.runLines({"SETTEXT2=Anmeldung", "FORM:login,password,[TEXT2]"});
    QVERIFY(f.waitForRunEnd());
    // Anmeldung has nine characters, so every place that shows TEXT2 must show nine bullets,
    // U+2022.
    const QString dots(9, QChar(0x2022));
    QVERIFY2(f.window->label1Text().contains("T2:" + dots), qPrintable(f.window->label1Text()));

    klickrun::ElementPanel& panel = f.window->elementPanel();
    QListWidget* forms = panel.widget(klickrun::ElementPanel::List::Forms);
    QListWidget* fields = panel.widget(klickrun::ElementPanel::List::Fields);
    // Choosing form 0 fills the field list for the login form. The loop keeps the last row
    // containing ;password;.
    emit panel.entryClicked(klickrun::ElementPanel::List::Forms, 0, forms->item(0)->text());
    int password = -1;
    for (int row = 0; row < fields->count(); ++row)
        if (fields->item(row)->text().contains(";password;"))
            password = row;
    QVERIFY(password >= 0);
    QVERIFY2(fields->item(password)->text().endsWith(";password;" + dots),
             qPrintable(fields->item(password)->text()));
    f.window->scriptPanel().showLines({});
    emit panel.entryDoubleClicked(klickrun::ElementPanel::List::Fields, password,
                                  fields->item(password)->text());
    // The double click writes the variable reference [TEXT2], never the typed value.
    QCOMPARE(f.editorLines().front(), QString("FORM:login,password,[TEXT2]"));

    // The menu is found by its object name, and the action is matched on its text exactly as the
    // menu spells it.
    auto* menu = f.window->findChild<QMenu*>("PopupMenu1");
    QVERIFY(menu);
    for (QAction* action : menu->actions())
        if (action->text() == "Alle Emlement nach Elemente.txt")
            action->trigger();
    const std::string dump = quellmar::TextFile::read(f.folder / "Elemente.txt");
    QVERIFY(dump.find("H1;") != std::string::npos);
    // The page's own heading is no password, even when TEXT2 reads the same.
    QVERIFY2(dump.find("H1;") != std::string::npos && dump.find("Anmeldung") != std::string::npos,
             dump.c_str());
}

// A hand-over file that is a link is refused; the user is told, naming it.
void MainFormTest::aRefusedPasswordHandOverIsSaidInTheStatus() {
    // The hand-over file is a symbolic link to a file in a folder of its own. The program takes
    // the link's path from KLICKRUN_TEXT2_FILE. After the refusal, TEXT2 keeps the value from the
    // command line, and the variable has been removed from this process's environment.
    testsupport::TempFolder elsewhere;
    const std::filesystem::path target = elsewhere / "ziel";
    quellmar::TextFile::writeLines(target, {"geheim"});
    const std::filesystem::path link = elsewhere / "klickrun-text2-link";
    std::filesystem::create_symlink(target, link);
    const std::filesystem::path script = elsewhere / "s.qks";
    quellmar::TextFile::writeLines(script, {"SETZAHL1=1"});
    qputenv("KLICKRUN_TEXT2_FILE", QByteArray::fromStdString(link.string()));
    MainFormFixture f({"START", QString::fromStdString(script.string()), "0", "anna", "0", "Kommandozeile"});
    QVERIFY(f.waitForRunEnd());
    const QString status = f.window->statusText();
    QVERIFY2(status.startsWith("Passwortübergabe abgelehnt: ") &&
                 status.contains(QString::fromStdString(link.string())),
             qPrintable(status));
    QCOMPARE(f.engine().variables().TEXT2, std::string("Kommandozeile"));
    QVERIFY(qEnvironmentVariableIsEmpty("KLICKRUN_TEXT2_FILE"));
}


// The double click arrived while its first click still waited for the page
// to focus the field, and opened the selection window inside it: the empty
// source view, shown while an element is set, covered the page meanwhile.
void MainFormTest::aDoubleClickWaitsForItsFirstClicksElementSetting() {
    MainFormFixture f;
    f.runLines({"ENTWURFON"});
    QVERIFY(f.waitForRunEnd());
    QVERIFY(f.loadPage("fields.html"));
    klickrun::ElementPanel& panel = f.window->elementPanel();
    QListWidget* fields = panel.widget(klickrun::ElementPanel::List::Fields);
    // The last SELECT entry in the field list is the element that both clicks target.
    int colour = -1;
    for (int row = 0; row < fields->count(); ++row)
        if (fields->item(row)->text().startsWith("SELECT "))
            colour = row;
    QVERIFY(colour >= 0);
    const QString entry = fields->item(colour)->text();
    bool asked = false;
    bool sourceViewShown = true;
    // The handler records whether the source view is visible at the moment the selection window
    // opens, then closes the window.
    testsupport::whenModal([&](QWidget* modal) {
        asked = true;
        sourceViewShown = f.window->sourceViewVisible();
        modal->close();
    });
    // Due as soon as the first click waits for the page.
    QTimer::singleShot(0, [&] {
        emit panel.entryDoubleClicked(klickrun::ElementPanel::List::Fields, colour, entry);
    });
    // Emitted directly, this click starts waiting on the page. Only then does the event loop
    // deliver the queued double click.
    emit panel.entryClicked(klickrun::ElementPanel::List::Fields, colour, entry);
    QTRY_VERIFY_WITH_TIMEOUT(asked, MainFormFixture::kWaitMs);
    // The selection window must open only after the first click's setting has ended and the source
    // view is hidden again.
    QVERIFY(!sourceViewShown);
}

// The address box shows the addresses that carried the handed-over
// password, or a copy of it, with dots, as the status does, also when the
// browser reports the loaded address itself.
void MainFormTest::theAddressBoxNeverShowsTheHandedOverPasswordOrACopy() {
    MainFormFixture f;
    // TEXT2 is marked as a handed-over password through its origin, not through the command line.
    f.engine().variables().TEXT2 = "S3cr3tPW!x";
    f.engine().state().origins.TEXT2 = klickrun::TextOrigin::handedOverPassword();
    // The spy records every text the address box's line edit takes. SETTEXT1=[TEXT2] makes a copy,
    // and no recorded text may contain the password or that copy.
    QSignalSpy shown(f.window->bar().Address->lineEdit(), &QLineEdit::textChanged);
    f.runLines({f.site.url("welcome.html") + "?pw=[TEXT2]", "SETTEXT1=[TEXT2]",
                f.site.url("links.html") + "?kopie=[TEXT1]"});
    QVERIFY(f.waitForRunEnd());
    QVERIFY(f.site.paths.contains("/links.html"));
    QVERIFY(!shown.isEmpty());
    for (const QList<QVariant>& text : shown)
        QVERIFY2(!text.first().toString().contains("S3cr3t"), qPrintable(text.first().toString()));
    // S3cr3tPW!x has ten characters, so the copy in the final address shows as ten bullets.
    const QString dots(10, QChar(0x2022));
    QVERIFY2(f.window->bar().Address->currentText().endsWith("?kopie=" + dots),
             qPrintable(f.window->bar().Address->currentText()));
}

// QTEST_MAIN builds a QApplication, which the window, its widgets and the web view need.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
