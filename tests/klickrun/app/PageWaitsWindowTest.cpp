#include "MainFormFixture.h"
#include "klickrun/script/PageWaits.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <csignal>

// Scripts in the window against pages that their own scripts build after
// load: the run waits for them by itself.
class PageWaitsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void portalBuiltByItsScriptsNeedsNoWartezeit();
    void withTheWaitsOffThePortalFailsAsBefore();
    void pageThatKeepsChangingRunsTheLineAfterTheSettleBound();
    void busyPageDoesNotHoldItsLines_data();
    void busyPageDoesNotHoldItsLines();
    void slowTrackingPixelIsTheAddressLinesWait();
    void coveredButtonIsClickedAsTheUserWouldOnceUncovered();
    void buttonThatStaysCoveredFailsNamingTheCover();
    void buttonThatSlidesInIsClickedWhereItIs();
    void confirmationDrawnAfterItsRequestIsReadNotTheScriptThatDrawsIt();
    void elementThatNeverComesFailsSayingHowLongItWaited();
    void stoppButtonEndsAWaitAtOnce();
    void resultOfAFormClickIsReadEvenAtTimertempoZeroWithTheWaitsOff();
    void killedPageProcessEndsTheRunAndTheWindowGoesOn();
    void bodyThatTricklesForEverStopsAtThePageLoadBound();
    void bodyCutOffMidwayLetsTheRunGoOn();
    void clickCountsOnlyWhereItArrives_data();
    void clickCountsOnlyWhereItArrives();
    void lastClickBeforeQuitIsNotCutOff();

private:
    static QList<QJsonObject> logRecords(const testsupport::MainFormFixture& f);
    // The lines the page's own handlers wrote into its element #log.
    static QString pageLog(testsupport::MainFormFixture& f);
};

QList<QJsonObject> PageWaitsWindowTest::logRecords(const testsupport::MainFormFixture& f) {
    QFile file(QString::fromStdString(f.window->runLog().currentLog().string()));
    QList<QJsonObject> records;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                records << QJsonDocument::fromJson(line).object();
    return records;
}

void PageWaitsWindowTest::portalBuiltByItsScriptsNeedsNoWartezeit() {
    testsupport::MainFormFixture f;
    f.engine().variables().TEXT2 = "s3cret";
    // The cookie banner covers the page until it is accepted: a click
    // through it would not reach the login button.
    f.runLines({f.site.url("portal-connexion.html"), "FORM:cookies,accepter,CLICK",
                "FORM:login,email,camille@example.org",
                "FORM:login,motdepasse,[TEXT2]", "FORM:login,valider,CLICK",
                "SUCHETEXT1:Bienvenue", "<b>", "</b>", f.site.url("late-grid.html"),
                "FORM:grille,r1_n1,7", "FORM:grille,r1_n2,13", "FORM:grille,r1_c,4",
                "FORM:grille,jouer,CLICK", "SUCHE:Willkommen", "SETZAHL1=1", "SETZAHL1=2"});
    QVERIFY(f.waitForRunEnd(60000));
    QCOMPARE(f.engine().variables().TEXT1, std::string("Camille"));
    QCOMPARE(f.engine().variables().ZAHL1, 1.0);
    const QString address = f.window->Browser()->url().toString();
    QVERIFY2(address.contains("welcome.html") && address.contains("r1_n1=7") &&
                 address.contains("r1_c=4"),
             qPrintable(address));
    const QList<QJsonObject> records = logRecords(f);
    QVERIFY(!records.isEmpty());
    QCOMPARE(records[3]["command"].toString(), QString("FORM:login,motdepasse,***"));
    QCOMPARE(records[1]["outcome"].toString(), QString("waited"));
    QVERIFY(records[1]["waited_ms"].toInt() > 0);
    // The banner's click waits for the page to take it; the page may have
    // settled by the time the next line comes.
    QVERIFY2(records[2]["outcome"].toString() == "waited" ||
                 records[2]["outcome"].toString() == "ok",
             qPrintable(records[2]["outcome"].toString()));
}

void PageWaitsWindowTest::withTheWaitsOffThePortalFailsAsBefore() {
    testsupport::MainFormFixture f;
    f.closeModals();
    f.runLines({"WARTEGRENZE:0;0;0", f.site.url("portal-connexion.html"),
                "FORM:login,email,camille@example.org"});
    QVERIFY(QTest::qWaitFor([&] { return !f.modalTexts.isEmpty(); }, 20000));
    QCOMPARE(f.modalTexts.front(), QString("Kann Formular login nicht finden"));
    QCOMPARE(f.editorLines().front(), QString("FORM:login,email,camille@example.org"));
}

QString PageWaitsWindowTest::pageLog(testsupport::MainFormFixture& f) {
    QString text;
    bool arrived = false;
    f.window->Browser()->page()->runJavaScript(
        "document.getElementById('log').innerText", [&](const QVariant& value) {
            text = value.toString();
            arrived = true;
        });
    QTest::qWaitFor([&] { return arrived; }, 5000);
    return text.trimmed();
}

// Changes that move from place to place keep a page from ever settling.
void PageWaitsWindowTest::pageThatKeepsChangingRunsTheLineAfterTheSettleBound() {
    testsupport::MainFormFixture f;
    f.runLines({"WARTEGRENZE:1;5;30", f.site.url("restless.html"), "FORM:login,email,x"});
    QVERIFY(f.waitForRunEnd());
    const QList<QJsonObject> records = logRecords(f);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[2]["outcome"].toString(), QString("waited"));
    // Once no navigation runs, a page busy everywhere holds a line no longer than the busy cap.
    QVERIFY(records[2]["waited_ms"].toInt() >= klickrun::PageWaits::kBusyCap.count());
    QVERIFY(records[2]["waited_ms"].toInt() < 5000);
}

void PageWaitsWindowTest::elementThatNeverComesFailsSayingHowLongItWaited() {
    testsupport::MainFormFixture f;
    f.closeModals();
    f.runLines({"WARTEGRENZE:2;1;30", f.site.url("never.html"), "FORM:login,email,x"});
    QVERIFY(QTest::qWaitFor([&] { return f.modalTexts.size() >= 2; }, 20000));
    QVERIFY2(f.modalTexts.front().startsWith("Kann Formular login nicht finden (1,"),
             qPrintable(f.modalTexts.front()));
    QVERIFY(f.modalTexts.front().endsWith(" s gewartet)"));
    // The error names the picture of the page, saved beside the run's log.
    const QString picture = QString::fromStdString(
        std::filesystem::path(f.window->runLog().currentLog()).replace_extension(".png").string());
    QVERIFY2(f.modalTexts[1].contains("(Bild der Seite: " + picture + ")"),
             qPrintable(f.modalTexts[1]));
    QVERIFY(QFile::exists(picture));
    QVERIFY2(f.running(), "the run stays on its line until STOPP");
}

void PageWaitsWindowTest::stoppButtonEndsAWaitAtOnce() {
    testsupport::MainFormFixture f;
    f.runLines({"WARTEGRENZE:1;60;30", f.site.url("never.html"), "FORM:login,email,x"});
    QVERIFY(QTest::qWaitFor(
        [&] { return f.window->statusText().startsWith("wartet auf Formular login, "); }, 20000));
    // A picture of the waiting window for whoever looks at the layout.
    if (const QString folder = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR"); !folder.isEmpty())
        f.window->grab().save(folder + "/klickrun-waiting.png");
    f.testButton()->click();
    QVERIFY(!f.running());
    QTest::qWait(300);
    QVERIFY(!f.running());
    QCOMPARE(f.window->statusText(), QString("Script gestoppt"));
}

void PageWaitsWindowTest::resultOfAFormClickIsReadEvenAtTimertempoZeroWithTheWaitsOff() {
    testsupport::MainFormFixture f;
    for (int run = 0; run < 5; ++run) {
        f.runLines({"WARTEGRENZE:0;0;0", "TIMERTEMPO:0", f.site.url("login.html"),
                    "SETZAHL1=0", "FORM:login,user,anna", "FORM:login,send,CLICK",
                    "SUCHEZAHL1:Kontostand", "<b>", "</b>"});
        QVERIFY(f.waitForRunEnd());
        QCOMPARE(f.engine().variables().ZAHL1, 1234.56);
    }
}

void PageWaitsWindowTest::killedPageProcessEndsTheRunAndTheWindowGoesOn() {
    testsupport::MainFormFixture f;
    f.runLines({"WARTEGRENZE:1;60;30", f.site.url("never.html"), "FORM:login,email,x"});
    QVERIFY(QTest::qWaitFor(
        [&] { return f.window->statusText().startsWith("wartet auf Formular login, "); }, 20000));
    const qint64 pid = f.window->Browser()->page()->renderProcessPid();
    QVERIFY(pid > 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    QVERIFY(f.waitForRunEnd());
    QVERIFY2(f.window->statusText().startsWith("Script angehalten in Zeile 3 (FORM:login,email,x): "
                                               "Der Prozess der Seite"),
             qPrintable(f.window->statusText()));
    // The next run loads its page as usual.
    f.runLines({f.site.url("login.html"), "FORM:login,user,wieder"});
    QVERIFY(f.waitForRunEnd());
    QVERIFY(f.window->statusText().isEmpty() || !f.window->statusText().startsWith("Script angehalten"));
}

void PageWaitsWindowTest::bodyThatTricklesForEverStopsAtThePageLoadBound() {
    testsupport::MainFormFixture f;
    const QString address = f.site.url("trickle/ziehung.html");
    f.runLines({"WARTEGRENZE:0;0;2", address, "SETTEXT1=nie"});
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.engine().variables().TEXT1, std::string());
    QVERIFY2(f.window->statusText().startsWith("Script angehalten in Zeile 2 (" + address +
                                               "): Seite " + address +
                                               " nicht innerhalb von 2,0 s geladen"),
             qPrintable(f.window->statusText()));
}

void PageWaitsWindowTest::bodyCutOffMidwayLetsTheRunGoOn() {
    testsupport::MainFormFixture f;
    f.runLines({"WARTEGRENZE:1;1;20", f.site.url("cut/welcome.html"), "SETTEXT1=weiter"});
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.engine().variables().TEXT1, std::string("weiter"));
}

// A long-poll, a ticker or a pixel that never comes leave the lines alone:
// the form's twelve lines run long before the settle bound would let them.
void PageWaitsWindowTest::busyPageDoesNotHoldItsLines_data() {
    QTest::addColumn<QString>("busy");
    QTest::newRow("long-poll fetch") << "fetch";
    QTest::newRow("long-poll XMLHttpRequest") << "xhr";
    QTest::newRow("ticker every 200 ms") << "ticker";
    QTest::newRow("hanging image") << "image";
    QTest::newRow("stream rewriting twelve cells") << "sse";
    QTest::newRow("poll chain every 0.6 s") << "poll";
}

void PageWaitsWindowTest::busyPageDoesNotHoldItsLines() {
    QFETCH(QString, busy);
    testsupport::MainFormFixture f;
    QStringList lines{"WARTEGRENZE:20;10;60", f.site.url("busy-form.html?busy=" + busy)};
    for (int field = 1; field <= 12; ++field)
        lines << QString("FORM:konto,f%1,%1").arg(field);
    f.runLines(lines);
    QVERIFY(f.waitForRunEnd(60000));
    const QList<QJsonObject> records = logRecords(f);
    QCOMPARE(records.size(), 14);
    long long waited = 0;
    for (int line = 2; line < records.size(); ++line) {
        QCOMPARE(records[line]["outcome"].toString().startsWith("not"), false);
        waited += records[line]["waited_ms"].toInteger();
    }
    // With the page held, the first line alone would wait the whole 20 s.
    QVERIFY2(waited < 10000, qPrintable(QString::number(waited)));
}

void PageWaitsWindowTest::slowTrackingPixelIsTheAddressLinesWait() {
    testsupport::MainFormFixture f;
    f.site.slowDelayMs = 1500;
    f.runLines({f.site.url("slow-pixel.html"), "FORM:konto,f1,x"});
    QVERIFY(f.waitForRunEnd(60000));
    const QList<QJsonObject> records = logRecords(f);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0]["outcome"].toString(), QString("navigated"));
    QVERIFY2(records[0]["waited_ms"].toInteger() >= 1000, qPrintable(QJsonDocument(records[0]).toJson()));
}

void PageWaitsWindowTest::coveredButtonIsClickedAsTheUserWouldOnceUncovered() {
    testsupport::MainFormFixture f;
    f.runLines({"WARTEGRENZE:10;20;60", f.site.url("covered-button.html?uncover=1000"),
                "FORM:spiel,jouer,CLICK", "SETTEXT1=weiter"});
    QVERIFY(QTest::qWaitFor(
        [&] { return f.window->statusText().startsWith("wartet auf Element jouer (verdeckt von div#cookies)"); },
        20000));
    QVERIFY(f.waitForRunEnd(60000));
    QCOMPARE(f.engine().variables().TEXT1, std::string("weiter"));
    // One click, made by the input device: the page sees its user's click.
    QCOMPARE(pageLog(f), QString("clic true"));
}

void PageWaitsWindowTest::buttonThatStaysCoveredFailsNamingTheCover() {
    testsupport::MainFormFixture f;
    f.closeModals();
    f.runLines({"WARTEGRENZE:10;1;60", f.site.url("covered-button.html"),
                "FORM:spiel,jouer,CLICK"});
    QVERIFY(QTest::qWaitFor([&] { return !f.modalTexts.isEmpty(); }, 30000));
    QVERIFY2(f.modalTexts.front().startsWith("Element jouer verdeckt von div#cookies"),
             qPrintable(f.modalTexts.front()));
    QCOMPARE(f.editorLines().front(), QString("FORM:spiel,jouer,CLICK"));
    QCOMPARE(pageLog(f), QString());
}

// The button slides slowly: the point aimed at stays on it, so it is
// clicked where it is, by the input device, once.
void PageWaitsWindowTest::buttonThatSlidesInIsClickedWhereItIs() {
    testsupport::MainFormFixture f;
    f.runLines({"WARTEGRENZE:10;20;60", f.site.url("moving-button.html"),
                "FORM:spiel,jouer,CLICK"});
    QVERIFY(f.waitForRunEnd(60000));
    QVERIFY2(pageLog(f).startsWith("clic true"), qPrintable(pageLog(f)));
    QVERIFY2(!pageLog(f).contains('\n'), qPrintable(pageLog(f)));
}

// The page's script holds "Confirmation <b>' + r.ref + '</b>" long before
// the confirmation itself is drawn, 800 ms after its request ended.
void PageWaitsWindowTest::confirmationDrawnAfterItsRequestIsReadNotTheScriptThatDrawsIt() {
    testsupport::MainFormFixture f;
    f.site.slowDelayMs = 300;
    f.runLines({f.site.url("confirmation.html"), "FORM:commande,envoyer,CLICK",
                "SUCHETEXT1:Confirmation", "<b>", "</b>"});
    QVERIFY(f.waitForRunEnd(60000));
    QCOMPARE(f.engine().variables().TEXT1, std::string("R-4711"));
    const QList<QJsonObject> records = logRecords(f);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[2]["outcome"].toString(), QString("waited"));
    // The page changed its address itself: the address box follows.
    QVERIFY2(f.window->bar().Address->currentText().contains("etape=confirmee"),
             qPrintable(f.window->bar().Address->currentText()));
}

// A click through the input device counts only when the page saw it arrive
// at its element: in a frame below the fold, on a button that never holds
// still; a frame under the page's banner, a button that keeps running away
// and a layer slid in as the button is pressed fail the line, and no script
// click stands in for the user's.
void PageWaitsWindowTest::clickCountsOnlyWhereItArrives_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("failure");  // empty: the run goes through
    QTest::addColumn<QString>("reached");  // a path the click leads the page to ask for
    QTest::addColumn<QString>("pageLog");  // what the page's own log says, when it keeps one
    QTest::newRow("button that keeps running away")
        << QStringList{"runaway-button.html", "FORM:jeu,fuir,CLICK"}
        << "Element fuir bewegt sich" << QString() << QString();
    QTest::newRow("frame below the fold")
        << QStringList{"frame-below-fold.html", "FRAME:inner", "FORM:bestellung,senden,CLICK"}
        << QString() << "/frame-ordered.html" << QString();
    QTest::newRow("frame under the page's banner")
        << QStringList{"frame-under-banner.html", "FRAME:inner", "FORM:bestellung,senden,CLICK"}
        << "Element senden verdeckt von div#consent" << QString() << QString();
    QTest::newRow("pulsing button that takes only the user's click")
        << QStringList{"pulse-button.html", "FORM:panier,commander,CLICK"} << QString()
        << "/commande-passee" << "clic true";
    QTest::newRow("layer slid over the button as it is pressed")
        << QStringList{"click-trap.html", "FORM:spiel,jouer,CLICK"}
        << "Klick auf jouer kam bei div#piege an" << QString() << QString();
}

void PageWaitsWindowTest::clickCountsOnlyWhereItArrives() {
    QFETCH(QStringList, lines);
    QFETCH(QString, failure);
    QFETCH(QString, reached);
    QFETCH(QString, pageLog);
    testsupport::MainFormFixture f;
    f.closeModals();
    lines[0] = f.site.url(lines[0]);
    f.runLines(QStringList{"WARTEGRENZE:10;2;60"} + lines + QStringList{"SETTEXT1=weiter"});
    if (failure.isEmpty()) {
        QVERIFY2(f.waitForRunEnd(60000),
                 qPrintable(f.window->statusText() + " | " + f.modalTexts.join(" | ")));
        QVERIFY2(f.modalTexts.isEmpty(), qPrintable(f.modalTexts.join('|')));
        QCOMPARE(f.engine().variables().TEXT1, std::string("weiter"));
    } else {
        QVERIFY2(QTest::qWaitFor([&] { return !f.modalTexts.isEmpty(); }, 30000),
                 qPrintable(f.window->statusText() + " | " + f.window->Browser()->url().toString() +
                            " | " + f.site.paths.join(',')));
        QVERIFY2(f.modalTexts.front().startsWith(failure), qPrintable(f.modalTexts.front()));
        QCOMPARE(f.editorLines().front(), lines.last());
        QVERIFY(!f.window->Browser()->url().toString().contains("frame-ordered"));
    }
    if (!reached.isEmpty())
        QVERIFY(QTest::qWaitFor([&] { return f.site.paths.contains(reached); }, 10000));
    QVERIFY(!f.site.paths.contains("/frame-ordered.html") || reached == "/frame-ordered.html");
    if (!pageLog.isEmpty())
        QCOMPARE(PageWaitsWindowTest::pageLog(f), pageLog);
}

// The page sends its slip 400 ms after the click and the server answers a
// second later: QUIT waits for the answer instead of closing the window
// over the request.
void PageWaitsWindowTest::lastClickBeforeQuitIsNotCutOff() {
    testsupport::MainFormFixture f;
    f.site.slowDelayMs = 1000;
    f.runLines({f.site.url("late-submit.html"), "FORM:grille,valider,CLICK"});
    QVERIFY(f.waitForRunEnd(60000));
    QVERIFY(f.site.paths.contains("/slow/welcome.html"));
    // The answer had arrived when the run ended.
    QVERIFY2(f.window->Browser()->url().toString().endsWith("/slow/welcome.html"),
             qPrintable(f.window->Browser()->url().toString()));
    const QList<QJsonObject> records = logRecords(f);
    QVERIFY(!records.isEmpty());
    QCOMPARE(records.last()["command"].toString(), QString("FORM:grille,valider,CLICK"));
}

QTEST_MAIN(PageWaitsWindowTest)
#include "PageWaitsWindowTest.moc"
