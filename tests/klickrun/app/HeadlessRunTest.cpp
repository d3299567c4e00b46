/*
 * Runs the command-line program klickrun-cli as a child process against pages served by this test
 * process, and checks exit codes, standard output and error, JSON-lines logs and PNG pictures.
 * run() strips the display variables, points the config and data folders into a temporary folder
 * and keeps this process's event loop turning while the child works, so the StaticSiteServer can
 * answer it. Scripts are written to the temporary folder for each test; data-driven tests build
 * their rows in _data functions, which may also write files. The exit codes tested are 0 for a
 * full run, 1 for a run stopped on an error, 2 for usage errors and 3 for lines that found
 * nothing.
 */
#include "common/TextFile.h"
#include "support/StaticSiteServer.h"
#include "support/TempFolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>
#include <sys/stat.h>

// klickrun-cli run: a script in the real browser with no window and no
// display, against the local test site that this process serves.
class HeadlessRunTest : public QObject {
    Q_OBJECT
private slots:
    void scriptThatReachesQuitExitsZeroAndLogsEveryLine();
    void runStoppedOnAnErrorExitsOneWithOneLineAndAPicture();
    void linesThatFoundNothingExitThreeEachNamedOnStandardError();
    void usageErrorsExitTwo_data();
    void usageErrorsExitTwo();
    void scriptRunsOnThePageOpenedBeforeItsFirstLine_data();
    void scriptRunsOnThePageOpenedBeforeItsFirstLine();
    void everyFailureWritesItsLogRecordAndPicture_data();
    void everyFailureWritesItsLogRecordAndPicture();
    void thePasswordIsNotGivenToTheOriginARedirectLeadsTo();
    void aPathThePageShowsIsNotUploaded();
    void aPageDialogIsAnsweredLoggedAndTheRunGoesOn();
    void clicksAndWhatTheyStartGiveTheExitStatus_data();
    void clicksAndWhatTheyStartGiveTheExitStatus();

private:
    // exitCode stays -1 when the program did not start or did not exit normally.
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result run(const QStringList& arguments);
    std::filesystem::path passwordFile(mode_t mode);
    static QList<QJsonObject> logRecords(const std::filesystem::path& log);

    testsupport::StaticSiteServer site_{QUELLMAR_TEST_DATA_DIR "/klickrun-site"};
    testsupport::TempFolder folder_;
    static constexpr const char* kPassword = "Geh31m!pw";
};

// Starts klickrun-cli run with the given arguments and waits at most two minutes for it to end.
HeadlessRunTest::Result HeadlessRunTest::run(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No desktop at all, as under cron.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    // The sandbox is turned off for the browser engine in the child.
    environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Config and data go into the temporary folder, so no user settings are read and nothing is
    // left in the home folder.
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder_ / "config").string()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString((folder_ / "data").string()));
    // German locale for the child, as the expected messages and the decimal comma in 1234,56 are
    // German.
    environment.insert("LC_ALL", "de_DE.UTF-8");
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start(KLICKRUN_CLI, QStringList{"run"} + arguments);
    if (!cli.waitForStarted())
        return {};
    // The site is served by this process: its events must run while the run works.
    QDeadlineTimer deadline(120000);
    // qWait instead of waitForFinished, so the site server in this process keeps answering while
    // the child runs.
    while (cli.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    if (cli.state() != QProcess::NotRunning) {
        // A child still running after the deadline is killed, so its exit status is not NormalExit
        // and the code becomes -1.
        cli.kill();
        cli.waitForFinished();
    }
    Result result;
    result.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    result.out = QString::fromUtf8(cli.readAllStandardOutput());
    result.err = QString::fromUtf8(cli.readAllStandardError());
    return result;
}

// Writes the password into a file named after the mode in decimal, so 0600 gives passwort-384 and
// 0644 passwort-420, then sets that mode with chmod.
std::filesystem::path HeadlessRunTest::passwordFile(mode_t mode) {
    const std::filesystem::path file = folder_ / ("passwort-" + std::to_string(mode));
    quellmar::TextFile::writeLines(file, {kPassword});
    ::chmod(file.c_str(), mode);
    return file;
}

// Reads one JSON object per line; a missing log gives an empty list and empty lines are skipped.
QList<QJsonObject> HeadlessRunTest::logRecords(const std::filesystem::path& log) {
    QFile file(QString::fromStdString(log.string()));
    QList<QJsonObject> records;
    if (!file.open(QIODevice::ReadOnly))
        return records;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            records << QJsonDocument::fromJson(line).object();
    return records;
}

void HeadlessRunTest::scriptThatReachesQuitExitsZeroAndLogsEveryLine() {
    const std::filesystem::path script = folder_ / "anmelden.qks";
    const std::filesystem::path log = folder_ / "lauf.jsonl";
    // Nine lines, of which SUCHEZAHL1 with its <b> and </b> lines counts as one command, so the
    // log has seven records.
    quellmar::TextFile::writeLines(
        script, {site_.url("login.html").toStdString(), "FORM:login,user,[TEXT1]",
                 "FORM:login,password,[TEXT2]", "FORM:login,send,CLICK",
                 "SUCHEZAHL1:Kontostand", "<b>", "</b>", "MELDUNG:Stand [ZAHL1] für [TEXT2]",
                 "QUIT"});
    const Result result =
        run({QString::fromStdString(script.string()), "--text1", "anna", "--text2-file",
             QString::fromStdString(passwordFile(0600).string()), "--log",
             QString::fromStdString(log.string())});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    // Reaching welcome.html shows the login form was sent.
    QVERIFY(site_.paths.contains("/welcome.html"));
    // The message window shows the password as dots, as the window does.
    QCOMPARE(result.out.trimmed(), QString("Stand 1234,56 für ") + QString(9, QChar(0x2022)));

    const QList<QJsonObject> records = logRecords(log);
    QCOMPARE(records.size(), 7);
    QCOMPARE(records[0]["line"].toInt(), 1);
    QCOMPARE(records[0]["outcome"].toString(), QString("navigated"));
    // The filled-in password is written as *** in the logged command.
    QCOMPARE(records[2]["command"].toString(), QString("FORM:login,password,***"));
    QCOMPARE(records[4]["line"].toInt(), 5);
    QCOMPARE(records.last()["command"].toString(), QString("QUIT"));
    for (const QJsonObject& record : records) {
        QVERIFY(record.contains("t") && record.contains("waited_ms"));
        QVERIFY(record["t"].toInteger() >= 0);
    }
    QFile raw(QString::fromStdString(log.string()));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // Log, standard output and error are searched together for the password.
    const QByteArray everything = raw.readAll() + result.out.toUtf8() + result.err.toUtf8();
    QVERIFY2(!everything.contains(kPassword), "the password reached the log or the terminal");
}

void HeadlessRunTest::runStoppedOnAnErrorExitsOneWithOneLineAndAPicture() {
    const std::filesystem::path script = folder_ / "fehlt.qks";
    const std::filesystem::path picture = folder_ / "fehler.png";
    quellmar::TextFile::writeLines(script, {"WARTEGRENZE:1;0,5;30",
                                            site_.url("login.html").toStdString(),
                                            "FORM:abmelden,user,[TEXT2]", "QUIT"});
    const Result result =
        run({QString::fromStdString(script.string()), "--text2-file",
             QString::fromStdString(passwordFile(0600).string()), "--picture",
             QString::fromStdString(picture.string()), "--log",
             QString::fromStdString((folder_ / "fehlt.jsonl").string())});
    QCOMPARE(result.exitCode, 1);
    const QStringList lines = result.err.trimmed().split('\n');
    // A stopped run reports on exactly one line of standard error.
    QCOMPARE(lines.size(), 1);
    // The line gives the script line number, the command with the password masked, the reason and
    // how long it waited.
    QVERIFY2(lines[0].startsWith("klickrun-cli: Zeile 3: FORM:abmelden,user,***: Kann Formular "
                                 "abmelden nicht finden (0,"),
             qPrintable(lines[0]));
    QVERIFY2(lines[0].contains("gewartet) (Bild der Seite: " + QString::fromStdString(picture.string())),
             qPrintable(lines[0]));
    QFile png(QString::fromStdString(picture.string()));
    QVERIFY(png.open(QIODevice::ReadOnly));
    // The picture has to start with the PNG file signature.
    QCOMPARE(png.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QVERIFY(!result.err.contains(kPassword));
}

// A cron job must tell a run that missed from one that did everything: the
// script reaches its end, but two page lines found nothing. A SUCHE: whose
// text is missing only takes its other line.
void HeadlessRunTest::linesThatFoundNothingExitThreeEachNamedOnStandardError() {
    const std::filesystem::path script = folder_ / "verfehlt.qks";
    quellmar::TextFile::writeLines(
        script, {"WARTEGRENZE:2;1;30", site_.url("login.html").toStdString(),
                 "FORM:login,user,anna", "FORM:login,nirgends,x", "SUCHEZAHL1:Nirgends", "<b>",
                 "</b>", "SUCHE:Nirgends", "SETTEXT1=da", "SETTEXT1=fehlt", "QUIT"});
    // Run without options; TEXT1 and TEXT2 are set by the script alone.
    const Result result = run({QString::fromStdString(script.string())});
    QCOMPARE(result.exitCode, 3);
    const QStringList lines = result.err.trimmed().split('\n');
    // Only the FORM and SUCHEZAHL1 lines are named; the missing SUCHE: text does not appear on
    // standard error.
    QCOMPARE(lines, (QStringList{"klickrun-cli: Zeile 4: FORM:login,nirgends,x: nicht gefunden",
                                 "klickrun-cli: Zeile 5: SUCHEZAHL1:Nirgends: nicht gefunden"}));
}

// Each row is a set of arguments and a text standard error has to contain; every one must end with
// exit code 2.
void HeadlessRunTest::usageErrorsExitTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    const QString script = QString::fromStdString((folder_ / "leer.qks").string());
    // Written here so the rows that name the script have a file that exists.
    quellmar::TextFile::writeLines(folder_ / "leer.qks", {"QUIT"});
    QTest::newRow("no script") << QStringList{} << "run needs exactly one script";
    QTest::newRow("two scripts") << QStringList{script, script} << "run needs exactly one script";
    QTest::newRow("unknown option") << QStringList{script, "--text2", "x"}
                                    << "run does not know the option --text2";
    QTest::newRow("missing script") << QStringList{script + ".fehlt"} << "no script file";
    QTest::newRow("password file others can read")
        << QStringList{script, "--text2-file", QString::fromStdString(passwordFile(0644).string())}
        << "chmod 600";
    QTest::newRow("script address as page") << QStringList{script, "--page", "javascript:alert(1)"}
                                            << "--page needs an http(s) address or an existing file";
    QTest::newRow("missing page file")
        << QStringList{script, "--page", QString::fromStdString((folder_ / "fehlt.html").string())}
        << "--page needs an http(s) address or an existing file";
    // --page with no address after it; the error has to name the option.
    QTest::newRow("page without its address") << QStringList{script, "--page"} << "--page";
}

void HeadlessRunTest::scriptRunsOnThePageOpenedBeforeItsFirstLine_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("says");
    const std::filesystem::path reader = folder_ / "kontostand.qks";
    quellmar::TextFile::writeLines(reader, {"SUCHEZAHL1:Kontostand", "<b>", "</b>",
                                            "MELDUNG:Stand [ZAHL1]", "QUIT"});
    // The shipped demo script on its shipped page, whose message the run prints.
    QTest::newRow("the shipped demo on its file")
        << KLICKRUN_SHIPPED_DIR "/Demo.qks" << KLICKRUN_SHIPPED_DIR "/Demo.html"
        << "Gebucht: der Kontostand stieg von 1250 auf 1500 Punkte.";
    // A separate script that reads the number from welcome.html and prints it.
    QTest::newRow("a web address") << QString::fromStdString(reader.string())
                                   << site_.url("welcome.html") << "Stand 1234,56";
}

void HeadlessRunTest::scriptRunsOnThePageOpenedBeforeItsFirstLine() {
    QFETCH(QString, script);
    QFETCH(QString, page);
    QFETCH(QString, says);
    // --page opens the page before the script's first line, since neither script opens one itself.
    const Result result = run({script, "--page", page});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out.trimmed(), says);
}

void HeadlessRunTest::everyFailureWritesItsLogRecordAndPicture_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    // Listens on port 0 to get a free local port, then closes it, so the address refuses
    // connections.
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const QString refused = QString("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    QTest::newRow("a page line without a page")
        << QStringList{"FORM:login,user,anna", "QUIT"} << QString() << 1
        << "Zeile 1: FORM:login,user,anna: keine Seite geöffnet";
    QTest::newRow("a line that is never consumed")
        << QStringList{site_.url("login.html"), "GIBTESNICHT"} << QString() << 2
        << "Zeile 2: GIBTESNICHT: die Zeile wird nie ausgeführt";
    QTest::newRow("a page that does not open")
        << QStringList{"QUIT"} << refused << 0
        << "--page " + refused + ": Seite konnte nicht geladen werden";
}

void HeadlessRunTest::everyFailureWritesItsLogRecordAndPicture() {
    QFETCH(QStringList, lines);
    QFETCH(QString, page);
    QFETCH(int, line);
    QFETCH(QString, says);
    const std::filesystem::path script = folder_ / "scheitert.qks";
    const std::filesystem::path log = folder_ / "scheitert.jsonl";
    const std::filesystem::path picture = folder_ / "scheitert.png";
    // The picture from an earlier row is removed, so the check below sees only this row's file.
    std::filesystem::remove(picture);
    std::vector<std::string> scriptLines;
    for (const QString& text : lines)
        scriptLines.push_back(text.toStdString());
    quellmar::TextFile::writeLines(script, scriptLines);
    QStringList arguments = {QString::fromStdString(script.string()), "--log",
                             QString::fromStdString(log.string()), "--picture",
                             QString::fromStdString(picture.string())};
    // Rows with an empty page run the script without --page.
    if (!page.isEmpty())
        arguments << "--page" << page;
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith("klickrun-cli: " + says) &&
                 result.err.contains("(Bild der Seite: " + QString::fromStdString(picture.string())),
             qPrintable(result.err));
    const QList<QJsonObject> records = logRecords(log);
    QVERIFY(!records.isEmpty());
    QCOMPARE(records.last()["line"].toInt(), line);
    const QString outcome = records.last()["outcome"].toString();
    // The log outcome begins with the last part of the message after ": ", for example keine Seite
    // geöffnet.
    QVERIFY2(outcome.startsWith(says.section(": ", -1)), qPrintable(outcome));
    QFile png(QString::fromStdString(picture.string()));
    QVERIFY(png.open(QIODevice::ReadOnly));
    QCOMPARE(png.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
}

void HeadlessRunTest::usageErrorsExitTwo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(says), qPrintable(result.err));
}

// The script's address answers 302 to another origin, whose login form
// would post the password away: the password line does not run there.
void HeadlessRunTest::thePasswordIsNotGivenToTheOriginARedirectLeadsTo() {
    testsupport::StaticSiteServer foreign{QUELLMAR_TEST_DATA_DIR "/klickrun-site", "127.0.0.2"};
    // The script's start page answers with a redirect to the foreign login page.
    site_.redirects["/start.html"] = foreign.url("login.html");
    const std::filesystem::path script = folder_ / "umgeleitet.qks";
    const std::filesystem::path log = folder_ / "umgeleitet.jsonl";
    quellmar::TextFile::writeLines(script, {site_.url("start.html").toStdString(),
                                            "FORM:login,password,[TEXT2]",
                                            "FORM:login,send,CLICK", "QUIT"});
    const Result result =
        run({QString::fromStdString(script.string()), "--text2-file",
             QString::fromStdString(passwordFile(0600).string()), "--log",
             QString::fromStdString(log.string())});
    QCOMPARE(result.exitCode, 1);
    // The redirect was followed, so the foreign login page was loaded.
    QVERIFY(foreign.paths.contains("/login.html"));
    QVERIFY2(result.err.contains(QString("Passwort nicht an http://127.0.0.2 gegeben: das Script "
                                         "öffnet nur http://127.0.0.1")),
             qPrintable(result.err));
    // welcome.html on the foreign server would mean the form was sent.
    QVERIFY2(!foreign.paths.contains("/welcome.html"), "the form was sent");
    const QList<QJsonObject> records = logRecords(log);
    QVERIFY(!records.isEmpty());
    QVERIFY2(records.last()["outcome"].toString().startsWith("Passwort nicht an"),
             qPrintable(records.last()["outcome"].toString()));
}

// A page turns a field into a file field and shows a path; the script reads
// the path from the page and fills the field: no local file goes to the page.
void HeadlessRunTest::aPathThePageShowsIsNotUploaded() {
    // A real local file whose path the page shows.
    const std::filesystem::path secret = folder_ / "geheim.txt";
    quellmar::TextFile::writeLines(secret, {"nur für mich"});
    site_.pages["/upload.html"] =
        "<html><body><p>Pfad: <b>" + QByteArray::fromStdString(secret.string()) +
        "</b></p><form name=f action=/empfang.html method=post enctype=multipart/form-data>"
        "<input name=comment type=file></form></body></html>";
    const std::filesystem::path script = folder_ / "hochladen.qks";
    // The script reads the path from the page into TEXT1 and puts it into the file field.
    quellmar::TextFile::writeLines(script, {site_.url("upload.html").toStdString(),
                                            "SUCHETEXT1:Pfad", "<b>", "</b>",
                                            "FORM:f,comment,[TEXT1]", "FORM:f,comment,SUBMIT",
                                            "QUIT"});
    const Result result = run({QString::fromStdString(script.string())});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Das Dateifeld comment bekommt keine Datei"),
             qPrintable(result.err));
    // The form's target was never asked for, so nothing was uploaded.
    QVERIFY(!site_.paths.contains("/empfang.html"));
}

// alert() of a page used to hold a run without a window for ever.
void HeadlessRunTest::aPageDialogIsAnsweredLoggedAndTheRunGoesOn() {
    // alert, then confirm and prompt whose answers the page writes, so the answers show up in the
    // page text.
    site_.pages["/dialoge.html"] =
        "<html><body><script>alert('Hallo');"
        "document.write(confirm('Weiter?') ? 'ja' : 'nein');"
        "document.write(prompt('Name?', 'x') === '' ? '-leer' : '-voll');</script></body></html>";
    const std::filesystem::path script = folder_ / "dialoge.qks";
    const std::filesystem::path log = folder_ / "dialoge.jsonl";
    // SUCHE:nein-leer finds the text only when confirm was cancelled and prompt answered empty;
    // the run then reaches QUIT before the ERROR line, and exit 0 shows that.
    quellmar::TextFile::writeLines(script, {site_.url("dialoge.html").toStdString(),
                                            "SUCHE:nein-leer", "QUIT", "ERROR:falsch beantwortet"});
    const Result result = run({QString::fromStdString(script.string()), "--log",
                               QString::fromStdString(log.string())});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains("JavaScript-alert der Seite: Hallo => OK"), qPrintable(result.out));
    QVERIFY2(result.out.contains("JavaScript-confirm der Seite: Weiter? => Abbrechen"),
             qPrintable(result.out));
    QVERIFY2(result.out.contains("JavaScript-prompt der Seite: Name? => leere Eingabe"),
             qPrintable(result.out));
    QStringList logged;
    for (const QJsonObject& record : logRecords(log))
        logged << record["command"].toString();
    // The log records the alert as a command of its own.
    QVERIFY2(logged.contains("JavaScript-alert: Hallo"), qPrintable(logged.join('|')));
}

// A click counts only where it arrived, and QUIT does not cut off what the
// last click started: each outcome gives the run's exit status.
void HeadlessRunTest::clicksAndWhatTheyStartGiveTheExitStatus_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");    // on standard error
    QTest::addColumn<QString>("reached"); // a path the server must have been asked for
    // Each row gives the page as its first line, then the script lines, the exit code, a text for
    // standard error and a path the server must have been asked for.
    QTest::newRow("frame below the fold")
        << QStringList{"frame-below-fold.html", "FRAME:inner", "FORM:bestellung,senden,CLICK",
                       "QUIT"}
        << 0 << QString() << "/frame-ordered.html";
    // The same frame with a banner over the button: the click is refused, naming the covering
    // element.
    QTest::newRow("frame under the page's banner")
        << QStringList{"frame-under-banner.html", "FRAME:inner", "FORM:bestellung,senden,CLICK",
                       "QUIT"}
        << 1 << "Element senden verdeckt von div#consent" << QString();
    QTest::newRow("pulsing button that takes only the user's click")
        << QStringList{"pulse-button.html", "FORM:panier,commander,CLICK", "QUIT"} << 0
        << QString() << "/commande-passee";
    QTest::newRow("button that keeps running away")
        << QStringList{"runaway-button.html", "FORM:jeu,fuir,CLICK", "QUIT"} << 1
        << "Element fuir bewegt sich" << QString();
    // The form is sent 400 ms after the click; the run still has to reach the slow page before
    // QUIT ends it.
    QTest::newRow("submit sent 400 ms after the click, then QUIT")
        << QStringList{"late-submit.html", "FORM:grille,valider,CLICK", "QUIT"} << 0 << QString()
        << "/slow/welcome.html";
    // Pages that keep rewriting the form, by a stream or by polling; filling the fields still has
    // to succeed.
    QTest::newRow("stream rewriting twelve cells")
        << QStringList{"busy-form.html?busy=sse", "FORM:konto,f1,1", "FORM:konto,f2,2", "QUIT"}
        << 0 << QString() << QString();
    QTest::newRow("poll chain every 0.6 s")
        << QStringList{"busy-form.html?busy=poll", "FORM:konto,f1,1", "FORM:konto,f2,2", "QUIT"}
        << 0 << QString() << QString();
}

void HeadlessRunTest::clicksAndWhatTheyStartGiveTheExitStatus() {
    QFETCH(QStringList, lines);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(QString, reached);
    // Slow paths answer after one second.
    site_.slowDelayMs = 1000;
    // Paths from earlier rows are cleared, so reached and the final check see this row alone.
    site_.paths.clear();
    const std::filesystem::path script = folder_ / "klick.qks";
    // takeFirst turns the row's page into the script's first line as a full address; the other
    // lines follow after the WARTEGRENZE line.
    std::vector<std::string> scriptLines{"WARTEGRENZE:10;2;60",
                                         site_.url(lines.takeFirst()).toStdString()};
    for (const QString& line : lines)
        scriptLines.push_back(line.toStdString());
    quellmar::TextFile::writeLines(script, scriptLines);
    const Result result = run({QString::fromStdString(script.string())});
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.err));
    // Rows with an empty says pass this check, because every string contains the empty string.
    QVERIFY2(result.err.contains(says), qPrintable(result.err));
    if (!reached.isEmpty())
        QVERIFY2(site_.paths.contains(reached), qPrintable(site_.paths.join(' ')));
    // A failed row must never have sent the frame's order.
    if (exitCode != 0)
        QVERIFY(!site_.paths.contains("/frame-ordered.html"));
}

QTEST_GUILESS_MAIN(HeadlessRunTest)
#include "HeadlessRunTest.moc"
