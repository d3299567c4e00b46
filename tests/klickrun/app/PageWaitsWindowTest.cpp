#include "MainFormFixture.h"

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
    void elementThatNeverComesFailsSayingHowLongItWaited();
    void stoppButtonEndsAWaitAtOnce();
    void resultOfAFormClickIsReadEvenAtTimertempoZeroWithTheWaitsOff();
    void killedPageProcessEndsTheRunAndTheWindowGoesOn();
    void bodyThatTricklesForEverStopsAtThePageLoadBound();
    void bodyCutOffMidwayLetsTheRunGoOn();

private:
    static QList<QJsonObject> logRecords(const testsupport::MainFormFixture& f);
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
    f.runLines({f.site.url("portal-connexion.html"), "FORM:login,email,camille@example.org",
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
    QCOMPARE(records[2]["command"].toString(), QString("FORM:login,motdepasse,***"));
    QCOMPARE(records[1]["outcome"].toString(), QString("waited"));
    QVERIFY(records[1]["waited_ms"].toInt() > 0);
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

void PageWaitsWindowTest::pageThatKeepsChangingRunsTheLineAfterTheSettleBound() {
    testsupport::MainFormFixture f;
    f.runLines({"WARTEGRENZE:1;5;30", f.site.url("ticker.html"), "FORM:login,email,x"});
    QVERIFY(f.waitForRunEnd());
    const QList<QJsonObject> records = logRecords(f);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[2]["outcome"].toString(), QString("waited"));
    QVERIFY(records[2]["waited_ms"].toInt() >= 1000);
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

QTEST_MAIN(PageWaitsWindowTest)
#include "PageWaitsWindowTest.moc"
