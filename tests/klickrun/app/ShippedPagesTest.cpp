/*
 * Checks the pages and demo script in the program folder through a MainFormFixture window. The
 * built-in address list must open both pages, each with its expected title. A script passed with
 * /EDIT must only load. The demo script must leave fixed ZAHL values on its own page, and on
 * another page it must raise one message naming Demo.html. Addresses are typed into the address
 * box and sent with Return, and each test waits for the page's completion signal.
 */
#include "MainFormFixture.h"

#include "klickrun/host/AddressList.h"
#include "klickrun/script/ScriptFile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWebEnginePage>

using testsupport::MainFormFixture;

namespace {

// The pages and the demo script as the build puts them beside the program.
const std::filesystem::path kProgramFolder = KLICKRUN_PROGRAM_FOLDER;

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

class ShippedPagesTest : public QObject {
    Q_OBJECT

private slots:
    void builtInAddressEntriesOpenTheShippedPages();
    void aScriptOpenedForEditingRunsOnlyWhenStarted();
    void demoScriptBooksPointsOnTheDemoPage();
    void demoScriptOnAnotherPageSaysWhichPageItNeeds();

private:
    static bool openAddress(MainFormFixture& f, const QString& address) {
        // The spy exists before Return is pressed, so a fast completion is still caught; false
        // means none came within kWaitMs.
        QSignalSpy complete(&f.window->completion(), &klickrun::PageCompletion::complete);
        f.window->bar().Address->lineEdit()->setText(address);
        QTest::keyClick(f.window->bar().Address->lineEdit(), Qt::Key_Return);
        return complete.wait(MainFormFixture::kWaitMs);
    }
    static QString pageTitle(MainFormFixture& f) { return f.window->Browser()->page()->title(); }
    // Opens the shipped `page` and runs the demo script on it to its end,
    // every modal window closed.
    static bool runDemoScriptOn(MainFormFixture& f, const char* page) {
        f.closeModals();
        // A page that does not load ends the run early with false, and no script lines are run.
        if (!openAddress(f, fromStd(klickrun::AddressList::fileUrl(kProgramFolder, page))))
            return false;
        f.runLines(demoScriptLines());
        return f.waitForRunEnd();
    }
    static QStringList demoScriptLines() {
        QStringList lines;
        // Read from the program folder on each call, so every comparison is against the shipped
        // file.
        for (const std::string& line : klickrun::ScriptFile::read(kProgramFolder / "Demo.qks"))
            lines << fromStd(line);
        return lines;
    }
};

void ShippedPagesTest::builtInAddressEntriesOpenTheShippedPages() {
    MainFormFixture f;
    const klickrun::AddressList builtIn(kProgramFolder);
    const QStringList titles = {"Klickrun – Hilfe", "Klickrun-Demoseite"};
    // Exactly two built-in entries, whose order matches the titles list.
    QCOMPARE(builtIn.entries().size(), std::size_t(2));
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(openAddress(f, fromStd(builtIn.entries()[i])), builtIn.entries()[i].c_str());
        QCOMPARE(pageTitle(f), titles[i]);
    }
}

void ShippedPagesTest::aScriptOpenedForEditingRunsOnlyWhenStarted() {
    // Even a name with ".QKS" in upper case, which the command line runs, only loads.
    MainFormFixture f({"/EDIT", fromStd((kProgramFolder / "Demo.qks").string())});
    QCOMPARE(f.editorLines(), demoScriptLines());
    QVERIFY(!f.running());
    // The 1.5 s wait gives an unwanted run time to change the editor or ZAHL1.
    QTest::qWait(1500);
    QCOMPARE(f.editorLines(), demoScriptLines());
    QCOMPARE(f.engine().variables().ZAHL1, 0.0);
}

void ShippedPagesTest::demoScriptBooksPointsOnTheDemoPage() {
    MainFormFixture f;
    QVERIFY(runDemoScriptOn(f, "Demo.html"));
    QCOMPARE(f.engine().variables().ZAHL1, 1250.0);
    QCOMPARE(f.engine().variables().ZAHL2, 1500.0);
    QVERIFY(f.modalTexts.isEmpty());
}

void ShippedPagesTest::demoScriptOnAnotherPageSaysWhichPageItNeeds() {
    MainFormFixture f;
    QVERIFY(runDemoScriptOn(f, "Klickrun.html"));
    // Exactly one message, naming the page the script needs, and ZAHL1 stays at 0.
    QCOMPARE(f.modalTexts.size(), 1);
    QVERIFY2(f.modalTexts.first().contains("Demo.html"), qPrintable(f.modalTexts.first()));
    QCOMPARE(f.engine().variables().ZAHL1, 0.0);
}

QTEST_MAIN(ShippedPagesTest)
#include "ShippedPagesTest.moc"
