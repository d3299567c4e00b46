/*
 * Runs the whole submission with real processes: a python3 demo portal, the built klickrun
 * executable and a TForm1 whose OnlineTipp button starts the submission. The portal reports its
 * port, and the shipped template is pointed at that port and copied into a temporary program
 * folder. The slip is then filled and the dialog is answered by a modal handler. The test polls
 * /proc until the portal log shows the last row, checking meanwhile that no process's command line
 * holds the password. Finally it checks that klickrun exits and leaves no hand-over file.
 */
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/online/SubmissionFiles.h"
#include "numora/online/ui/OnlineSubmission.h"
#include "numora/online/ui/TQKSForm.h"
#include "numora/shell/ui/TForm1.h"
#include "support/FakeRegistryStore.h"
#include "support/FakeSecretStore.h"
#include "support/FixedToday.h"
#include "support/ModalHandler.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <csignal>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// Numora with a slip, "Tipp abgeben", OK in the script choice dialog with the
// demo template: the real Klickrun logs in to the demo portal on 127.0.0.1
// and enters the slip, and the password never stands on a command line.
class SubmissionEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void theSlipReachesThePortalAndThePasswordNoCommandLine();

private:
    static std::string fileText(const fs::path& file);
    static std::vector<std::pair<int, std::string>> commandLines();
};

// Reads a whole file as bytes; for a /proc cmdline, the arguments come separated by NUL bytes.
std::string SubmissionEndToEndTest::fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every process's command line, as the machine shows it to any user.
std::vector<std::pair<int, std::string>> SubmissionEndToEndTest::commandLines() {
    std::vector<std::pair<int, std::string>> result;
    std::error_code error;
    // The error_code form stops a missing or unreadable /proc from throwing; the loop then yields
    // nothing.
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Only entries made of digits alone are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        result.emplace_back(std::stoi(name), fileText(entry.path() / "cmdline"));
    }
    return result;
}

void SubmissionEndToEndTest::theSlipReachesThePortalAndThePasswordNoCommandLine() {
    testsupport::TempFolder folder;
    // A blank, a double quote and letters beyond ASCII.
    const std::string password = "Pa ss\"wört Äß";
    const fs::path passwordFile = folder / "portal-password";
    std::ofstream(passwordFile) << password;
    // Only the owner may read the file from which the portal takes its password.
    fs::permissions(passwordFile, fs::perms::owner_read | fs::perms::owner_write);

    QProcess portal;
    const fs::path log = folder / "portal.log";
    // Port 0 lets the portal choose a free port, and its first output line is that port.
    portal.start("python3", {QUELLMAR_SOURCE_DIR "/tools/demo-portal/demoportal.py", "--port", "0",
                             "--log", QString::fromStdString(log.string()), "--password-file",
                             QString::fromStdString(passwordFile.string())});
    QVERIFY(portal.waitForReadyRead(20000));
    const QString port = QString::fromUtf8(portal.readLine()).trimmed();
    QVERIFY(!port.isEmpty());
    // Stops the portal however the test leaves, passed or failed.
    auto stopPortal = qScopeGuard([&] {
        portal.kill();
        portal.waitForFinished();
    });

    // The shipped template, pointed at this portal's port and ending the run.
    const fs::path program = folder / "programm";
    fs::create_directories(program / "Script");
    std::string demo =
        quellmar::TextFile::read(QUELLMAR_SOURCE_DIR "/numora/online/Script/Demoportal.qks");
    // Replaces the template's fixed 14-character portal address with the reported port; the added
    // QUIT line ends the klickrun run.
    demo.replace(demo.find("127.0.0.1:8642"), 14, "127.0.0.1:" + port.toStdString());
    quellmar::TextFile::writeLines(program / "Script" / "Demoportal.qks",
                                   quellmar::TextFile::splitLines(demo + "QUIT\n"));

    // Config and runtime folders point into the temporary folder, and the Qt WebEngine sandbox is
    // switched off for this run.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((folder / "config").string()));
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.path().string()));
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    testsupport::FakeRegistryStore registry;
    numora::TForm1 window(program, nullptr, numora::RandomGenerator::Clock{},
                          testsupport::fixedTodayClock());
    window.FormCreate(registry);
    numora::OnlineSubmission& online = window.onlineSubmission();
    // The launcher looks for klickrun beside the built executable, not in the temporary program
    // folder.
    online.numoraFolder = fs::path(KLICKRUN_EXECUTABLE).parent_path();
    online.secrets = std::make_unique<testsupport::FakeSecretStore>();
    const int rows[3][6] = {{3, 17, 22, 38, 45, 7}, {1, 2, 3, 4, 5, 10}, {11, 23, 30, 41, 49, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            window.session().slip.setCell(r, c, std::to_string(rows[r][c]));
    window.showSlip();

    // Armed before the click, because the dialog opens modally inside the button's handler.
    testsupport::whenModal([&](QWidget* modal) {
        auto* form = qobject_cast<numora::TQKSForm*>(modal);
        QVERIFY(form);
        QCOMPARE(form->LabeledEdit1->currentText(),
                 QString::fromStdString((program / "Script" / "Demoportal.qks").string()));
        form->LabeledEdit4->setText("anna");
        form->LabeledEdit5->setText(QString::fromStdString(password));
        form->BitBtn2->click();
    });
    window.findChild<QAbstractButton*>("OnlineTipp")->click();

    const fs::path script =
        program / "Tipps" / (numora::SubmissionFiles::dateName(testsupport::fixedToday()) + ".qks");
    QVERIFY(fs::exists(script));
    // Klickrun is found by the filled script on its command line.
    int klickrun = 0;
    bool passwordSeen = false;
    const auto watch = [&] {
        for (const auto& [pid, line] : commandLines()) {
            // passwordSeen stays true once any command line has held the password at any poll.
            passwordSeen = passwordSeen || line.find(password) != std::string::npos;
            // The process carrying the script path on its command line, other than this test, is
            // taken to be klickrun.
            if (line.find(script.string()) != std::string::npos &&
                pid != QCoreApplication::applicationPid())
                klickrun = pid;
        }
        // Waiting ends once the portal log holds the third row.
        return fileText(log).find(R"("numbers": ["11", "23", "30", "41", "49"], "chance": "1")") !=
               std::string::npos;
    };
    auto stopKlickrun = qScopeGuard([&] {
        // Sends SIGTERM to klickrun if it is still running when the test leaves.
        if (klickrun > 0 && fs::exists("/proc/" + std::to_string(klickrun)))
            ::kill(klickrun, SIGTERM);
    });
    QTRY_VERIFY_WITH_TIMEOUT(watch(), 120000);
    QVERIFY(klickrun > 0);
    QVERIFY(!passwordSeen);
    QCOMPARE(QString::fromStdString(fileText(log)),
             QString(R"({"event": "login", "user": "anna", "ok": true})"
                     "\n"
                     R"({"event": "row", "user": "anna", "numbers": ["3", "17", "22", "38", "45"], "chance": "7"})"
                     "\n"
                     R"({"event": "row", "user": "anna", "numbers": ["1", "2", "3", "4", "5"], "chance": "10"})"
                     "\n"
                     R"({"event": "row", "user": "anna", "numbers": ["11", "23", "30", "41", "49"], "chance": "1"})"
                     "\n"));
    // The filled script holds the slip, never the password.
    QVERIFY(fileText(script).find("Pa ss") == std::string::npos);
    // The run ends on QUIT, so the process must disappear within 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!fs::exists("/proc/" + std::to_string(klickrun)), 30000);
    // The hand-over file was read and removed.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        QVERIFY2(entry.path().filename().string().rfind("klickrun-text2-", 0) != 0,
                 entry.path().c_str());
}

QTEST_MAIN(SubmissionEndToEndTest)
#include "SubmissionEndToEndTest.moc"
