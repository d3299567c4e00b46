#include "common/TextFile.h"
#include "support/StaticSiteServer.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QtTest>

// The program as Numora starts it: klickrun START "script" "ZAHL1" "TEXT1"
// "ZAHL2" "TEXT2", a run through the real browser against the local test
// site, and QUIT at the end.
class KlickrunProgramTest : public QObject {
    Q_OBJECT
private slots:
    void scriptStartedOnTheCommandLineLogsInExtractsSavesAndQuits();
    void valuesThatLookLikeQtOptionsReachTheScript_data();
    void valuesThatLookLikeQtOptionsReachTheScript();
    void sigtermEndsTheProgramWhileAMessageWindowIsOpen();
    void sigtermDuringARunEndsTheProgramWithAnUnreadableTestQks();
    void aPasswordOnTheCommandLineIsWipedFromTheProcessAtStart();

private:
    static QProcessEnvironment environment(const testsupport::TempFolder& home);
};

QProcessEnvironment KlickrunProgramTest::environment(const testsupport::TempFolder& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
    // A German system: the variables are written with a decimal comma.
    environment.insert("LC_ALL", "de_DE.UTF-8");
    return environment;
}

void KlickrunProgramTest::scriptStartedOnTheCommandLineLogsInExtractsSavesAndQuits() {
    testsupport::StaticSiteServer site(QUELLMAR_TEST_DATA_DIR "/klickrun-site");
    testsupport::TempFolder folder;
    const std::filesystem::path data = folder / "daten.txt";
    const std::filesystem::path script = folder / "anmelden.qks";
    quellmar::TextFile::writeLines(
        script, {site.url("login.html").toStdString(), "FORM:login,user,[TEXT1]",
                 "FORM:login,password,[TEXT2]", "FORM:login,send,CLICK",
                 "SUCHETEXT1:id=\"greeting\"", ">", "<", "SUCHEZAHL1:Kontostand", "<b>", "</b>",
                 "INDEX:INDEX,8,CLICK", "SUCHE:Startseite", "SETZAHL2=1", "SETZAHL2=2",
                 "SAVEDATEN:" + data.string(), "QUIT"});

    QProcess klickrun;
    klickrun.setProcessEnvironment(environment(folder));
    klickrun.start(KLICKRUN_EXECUTABLE, {"START", QString::fromStdString(script.string()), "0",
                                         "anna", "0", "geheim"});
    QVERIFY(klickrun.waitForStarted());
    // The site is served by this process: its events must run while the program works.
    QTRY_VERIFY_WITH_TIMEOUT(klickrun.state() == QProcess::NotRunning, 90000);
    QCOMPARE(klickrun.exitStatus(), QProcess::NormalExit);
    QCOMPARE(klickrun.exitCode(), 0);
    QVERIFY(site.paths.contains("/welcome.html"));
    QVERIFY(site.paths.contains("/links.html"));
    const std::vector<std::string> saved = quellmar::TextFile::readLines(data);
    QStringList savedLines;
    for (const std::string& line : saved)
        savedLines << QString::fromStdString(line);
    // The password handed over on the command line is never written into a file.
    QCOMPARE(savedLines, QStringList({"Willkommen zurück!", "1234,56", "", "1"}));
}

void KlickrunProgramTest::valuesThatLookLikeQtOptionsReachTheScript_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("saved");
    // Values as ZAHL1, TEXT1, ZAHL2, TEXT2; saved as TEXT1, ZAHL1, TEXT2 (a
    // handed-over password, written empty), ZAHL2, and whether TEXT2 arrived.
    const QString arrived = "TEXT2 angekommen";
    QTest::newRow("-title") << QStringList{"1", "-title", "2", "x"}
                            << QStringList{"-title", "1", "", "2", arrived};
    QTest::newRow("-platform, -reverse") << QStringList{"3", "-platform", "4", "-reverse"}
                                         << QStringList{"-platform", "3", "", "4", arrived};
    QTest::newRow("-style, -display") << QStringList{"5", "-style", "6", "-display"}
                                      << QStringList{"-style", "5", "", "6", arrived};
}

// Qt took its own options out of the arguments before the program read them.
void KlickrunProgramTest::valuesThatLookLikeQtOptionsReachTheScript() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, saved);
    testsupport::TempFolder folder;
    const std::filesystem::path data = folder / "werte.txt";
    const std::filesystem::path script = folder / "werte.qks";
    quellmar::TextFile::writeLines(
        script, {"SAVEDATEN:" + data.string(), "SETTEXT1=" + values.last().toStdString(),
                 "BEDINGUNGTEXT:=", "ADDDATENZEILE:" + data.string() + ";TEXT2 angekommen",
                 "ADDDATENZEILE:" + data.string() + ";TEXT2 fehlt", "QUIT"});
    QProcess klickrun;
    klickrun.setProcessEnvironment(environment(folder));
    klickrun.start(KLICKRUN_EXECUTABLE,
                   QStringList{"START", QString::fromStdString(script.string())} + values);
    QVERIFY(klickrun.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(klickrun.state() == QProcess::NotRunning, 60000);
    QCOMPARE(klickrun.exitCode(), 0);
    QStringList savedLines;
    for (const std::string& line : quellmar::TextFile::readLines(data))
        savedLines << QString::fromStdString(line);
    QCOMPARE(savedLines, saved);
}

// The end of the session once closed the message window only: the process
// stayed, without a window, holding its bus name.
void KlickrunProgramTest::sigtermEndsTheProgramWhileAMessageWindowIsOpen() {
    testsupport::TempFolder folder;
    const std::filesystem::path data = folder / "vorher.txt";
    const std::filesystem::path script = folder / "meldung.qks";
    quellmar::TextFile::writeLines(script, {"KEINABBRUCH", "SAVEDATEN:" + data.string(),
                                            "MELDUNG:Bitte bestätigen", "SETTEXT1=danach"});
    QProcess klickrun;
    klickrun.setProcessEnvironment(environment(folder));
    klickrun.start(KLICKRUN_EXECUTABLE, {"START", QString::fromStdString(script.string())});
    QVERIFY(klickrun.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(data), 60000);
    QTest::qWait(1000);
    QCOMPARE(klickrun.state(), QProcess::Running);
    klickrun.terminate();
    QTRY_VERIFY_WITH_TIMEOUT(klickrun.state() == QProcess::NotRunning, 20000);
    QCOMPARE(klickrun.exitStatus(), QProcess::NormalExit);
    // The settings were saved as at every close.
    const std::filesystem::path settings = folder / "config" / "Quellmar" / "HKCU.reg";
    QVERIFY(std::filesystem::exists(settings));
    QVERIFY(quellmar::TextFile::read(settings).find("Surfwerk") != std::string::npos);
}

// The stop at the end reloads the editor from "Test.qks" in the current
// folder; a folder of that name once ended the program with an abort before
// the settings were written.
void KlickrunProgramTest::sigtermDuringARunEndsTheProgramWithAnUnreadableTestQks() {
    testsupport::TempFolder folder;
    std::filesystem::create_directory(folder / "Test.qks");
    const std::filesystem::path data = folder / "laeuft.txt";
    const std::filesystem::path script = folder / "warten.qks";
    quellmar::TextFile::writeLines(script, {"KEINABBRUCH", "SAVEDATEN:" + data.string(),
                                            "WARTEZEIT:100000"});
    QProcess klickrun;
    klickrun.setProcessEnvironment(environment(folder));
    klickrun.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    klickrun.start(KLICKRUN_EXECUTABLE, {"START", QString::fromStdString(script.string())});
    QVERIFY(klickrun.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(data), 60000);
    klickrun.terminate();
    QTRY_VERIFY_WITH_TIMEOUT(klickrun.state() == QProcess::NotRunning, 20000);
    QCOMPARE(klickrun.exitStatus(), QProcess::NormalExit);
    QCOMPARE(klickrun.exitCode(), 0);
    const std::filesystem::path settings = folder / "config" / "Quellmar" / "HKCU.reg";
    QVERIFY(std::filesystem::exists(settings));
    QVERIFY(quellmar::TextFile::read(settings).find("Surfwerk") != std::string::npos);
}

// Every user of the machine reads /proc/PID/cmdline: the password given
// there is gone from it once the program has started, and the script still
// has it (TEXT1 set to the same text compares equal).
void KlickrunProgramTest::aPasswordOnTheCommandLineIsWipedFromTheProcessAtStart() {
    const QByteArray password = "S3cr3tPW!x";
    testsupport::TempFolder folder;
    const std::filesystem::path data = folder / "angekommen.txt";
    const std::filesystem::path script = folder / "warten.qks";
    quellmar::TextFile::writeLines(script, {"KEINABBRUCH", "SETTEXT1=" + password.toStdString(),
                                            "BEDINGUNGTEXT:=", "SAVEDATEN:" + data.string(),
                                            "WARTEZEIT:100000"});
    QProcess klickrun;
    klickrun.setProcessEnvironment(environment(folder));
    klickrun.start(KLICKRUN_EXECUTABLE, {"START", QString::fromStdString(script.string()), "5",
                                         "anna", "7", QString::fromLatin1(password)});
    QVERIFY(klickrun.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(data), 60000);
    QFile cmdline(QString("/proc/%1/cmdline").arg(klickrun.processId()));
    QVERIFY(cmdline.open(QIODevice::ReadOnly));
    const QByteArray shown = cmdline.readAll();
    QVERIFY2(!shown.contains(password), shown.constData());
    QVERIFY2(shown.contains("START") && shown.contains("anna"), "the other arguments stay for ps");
    klickrun.terminate();
    QTRY_VERIFY_WITH_TIMEOUT(klickrun.state() == QProcess::NotRunning, 20000);
}

QTEST_GUILESS_MAIN(KlickrunProgramTest)
#include "KlickrunProgramTest.moc"
