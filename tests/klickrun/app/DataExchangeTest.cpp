/*
 * Checks that klickrun's variables are served on the D-Bus session bus. ExchangeFixture starts the
 * main window through MainFormFixture and, through its attach callback, puts a DBusDataExchange
 * for the item names over it, joined to the window by a DataExchangeBinding. A DataExchangeClient
 * or a gdbus process then requests items under the window title as topic, pokes them, or collects
 * the advices sent when a script sets a variable. Every test is skipped in init when there is no
 * session bus.
 */
#include "MainFormFixture.h"
#include "klickrun/app/DataExchangeBinding.h"
#include "klickrun/app/TMsgBox.h"
#include "platform/dataexchange/DBusDataExchange.h"
#include "platform/dataexchange/DataExchangeClient.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTextEdit>
#include <QtTest>
#include <fstream>

using klickrun::DataExchangeBinding;
using klickrun::TMainForm;
using quellmar::DBusDataExchange;
using testsupport::DataExchangeClient;
using testsupport::MainFormFixture;

namespace {

// A name of the tests' own: ctest runs other tests, the program among them,
// on the same bus at the same time.
constexpr const char* kService = "klickruntest";
// The bus name under which kService is registered; the client and gdbus address the program by it.
constexpr const char* kBusName = "de.quellmar.klickruntest";

using ItemText = std::pair<QString, QString>;

// Klickrun's window with its variables on the session bus, as the program starts it.
struct ExchangeFixture {
    // exchange and binding are declared before f, so they already exist, still empty, when f's
    // constructor calls attach and fills them.
    std::unique_ptr<DBusDataExchange> exchange;
    std::unique_ptr<DataExchangeBinding> binding;
    MainFormFixture f;

    explicit ExchangeFixture(const QStringList& commandLine = {})
        : f(commandLine, [this](TMainForm& window) { attach(window); }) {}

    // The topic function reads the window title at call time, so requests have to name the current
    // title.
    void attach(TMainForm& window) {
        exchange = std::make_unique<DBusDataExchange>(
            QDBusConnection::sessionBus(), kService, DataExchangeBinding::itemNames(),
            [&window] { return window.windowTitle().toStdString(); });
        binding = std::make_unique<DataExchangeBinding>(window, *exchange);
    }
    // The topic clients must use: the window title at this moment.
    QString topic() const { return f.window->windowTitle(); }
};

// Reduces advices to item and text pairs, so a whole sequence can be compared at once.
QList<ItemText> itemTexts(const QList<DataExchangeClient::Advice>& advices) {
    QList<ItemText> result;
    for (const DataExchangeClient::Advice& advice : advices)
        result.append({advice.item, advice.text});
    return result;
}

} // namespace

class DataExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aListenerHearsSetzahl1AndAgainBothNumbersAfterSuchezahl2();
    void gdbusReadsAnItemUnderTheCaption();
    void commandLinePresetsReachTheItemsOnlyWhenACommandSetsThem();
    void aPokeChangesTheItemButNotTheVariable();
    void aHandedOverPasswordIsServedAndAdvisedEmpty();
    void requestsAreAnsweredWhileTheMessageWindowShowsAFile();
    void aSecondKlickrunSaysItsNameInTheStatus();
};

// Runs before each test, so all of them are skipped on a machine without a session bus.
void DataExchangeTest::init() {
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus (the test command starts one)");
}

void DataExchangeTest::aListenerHearsSetzahl1AndAgainBothNumbersAfterSuchezahl2() {
    ExchangeFixture x;
    DataExchangeClient client(kBusName);
    QVERIFY(client.connected());
    // One call through, so the client's subscription stands before the run.
    QCOMPARE(client.request(x.topic(), "ZAHL1").text, QString());

    // SETZAHL1 advises ZAHL1 = 7; SUCHEZAHL2 reads the number between <b> and </b> after
    // Kontostand on the page, 1234,56 with a decimal comma, and advises it.
    x.f.runLines(
        {"SETZAHL1=7", x.f.site.url("welcome.html"), "SUCHEZAHL2:Kontostand", "<b>", "</b>"});
    QVERIFY(x.f.waitForRunEnd());
    QVERIFY(client.waitForAdvices(3));
    // SUCHEZAHL2 advises both numbers, so ZAHL1 comes a second time after ZAHL2.
    QCOMPARE(itemTexts(client.advices),
             QList<ItemText>({{"ZAHL1", "7"}, {"ZAHL2", "1234,56"}, {"ZAHL1", "7"}}));
    QCOMPARE(client.request(x.topic(), "ZAHL2").text, "1234,56");
    // TEXT1 was never set and is served as an empty text.
    QCOMPARE(client.request(x.topic(), "TEXT1").text, QString());
}

void DataExchangeTest::gdbusReadsAnItemUnderTheCaption() {
    ExchangeFixture x;
    x.f.runLines({"SETTEXT1=Hallo Welt"});
    QVERIFY(x.f.waitForRunEnd());

    // Runs the real gdbus tool against the Request method, waiting while the test's event loop
    // lets the window answer.
    const auto gdbus = [&](const QString& topic) {
        QProcess process;
        process.start("gdbus", {"call", "--session", "--dest", kBusName, "--object-path", "/",
                                "--method", "de.quellmar.DataExchange.Request", topic, "TEXT1"});
        // The window answers from its own event loop meanwhile.
        QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; },
                        DataExchangeClient::kWaitMs);
        // Standard output and error are joined, so a refusal can be checked in the same string.
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())
            .trimmed();
    };
    // Checked only after the lambda is defined but before any call, so nothing starts gdbus when
    // it is missing.
    if (QStandardPaths::findExecutable("gdbus").isEmpty())
        QSKIP("gdbus is not installed");
    // gdbus prints the reply as a tuple of one string.
    QCOMPARE(gdbus(x.topic()), "('Hallo Welt',)");
    const QString refused = gdbus("Falsches Topic");
    // An unknown topic is refused with the exchange's error name and the topic in quotes.
    QVERIFY2(refused.contains(DBusDataExchange::kUnknownTopicError), qPrintable(refused));
    QVERIFY2(refused.contains("\"Falsches Topic\""), qPrintable(refused));
}

void DataExchangeTest::commandLinePresetsReachTheItemsOnlyWhenACommandSetsThem() {
    // The first two arguments preset TEXT1 and ZAHL1.
    ExchangeFixture x({"abc", "5"});
    QCOMPARE(x.f.engine().variables().TEXT1, "abc");
    QCOMPARE(x.f.engine().variables().ZAHL1, 5.0);
    DataExchangeClient client(kBusName);
    // The presets are in the variables but not yet in the items.
    QCOMPARE(client.request(x.topic(), "TEXT1").text, QString());
    QCOMPARE(client.request(x.topic(), "ZAHL1").text, QString());

    // [ZAHL1] is the preset 5, so the item becomes 6 and is the only advice.
    x.f.runLines({"SETZAHL1=[ZAHL1]+1"});
    QVERIFY(x.f.waitForRunEnd());
    QVERIFY(client.waitForAdvices(1));
    QCOMPARE(itemTexts(client.advices), QList<ItemText>({{"ZAHL1", "6"}}));
    // TEXT1 stays empty, because no command has set it.
    QCOMPARE(client.request(x.topic(), "TEXT1").text, QString());
}

void DataExchangeTest::aPokeChangesTheItemButNotTheVariable() {
    ExchangeFixture x;
    x.f.runLines({"SETTEXT1=innen"});
    QVERIFY(x.f.waitForRunEnd());
    DataExchangeClient client(kBusName);
    // An empty error name means the poke was accepted.
    QCOMPARE(client.poke(x.topic(), "TEXT1", "außen").errorName, QString());
    QCOMPARE(client.request(x.topic(), "TEXT1").text, "außen");
    QCOMPARE(x.f.engine().variables().TEXT1, "innen");

    // The script reads the variable, not the poked item, so TEXT2 becomes innen.
    x.f.runLines({"SETTEXT2=[TEXT1]"});
    QVERIFY(x.f.waitForRunEnd());
    QCOMPARE(client.request(x.topic(), "TEXT2").text, "innen");
}

// Any program of the session reads the items: the password given on the
// command line (or by Numora) is served and advised as an empty text, a
// TEXT2 the script sets itself as it is.
void DataExchangeTest::aHandedOverPasswordIsServedAndAdvisedEmpty() {
    // The third argument becomes the variable TEXT2.
    ExchangeFixture x({"anna", "0", "geheim"});
    DataExchangeClient client(kBusName);
    QCOMPARE(client.request(x.topic(), "TEXT2").text, QString());
    x.f.runLines({x.f.site.url("welcome.html"), "SUCHETEXT1:Kontostand", "<b>", "</b>"});
    QVERIFY(x.f.waitForRunEnd());
    // Both advices come from SUCHETEXT1; none of them may carry the password.
    QVERIFY(client.waitForAdvices(2));
    for (const DataExchangeClient::Advice& advice : client.advices)
        QVERIFY2(!advice.text.contains("geheim"), qPrintable(advice.item));
    QCOMPARE(client.request(x.topic(), "TEXT2").text, QString());
    QCOMPARE(x.f.engine().variables().TEXT2, "geheim");

    // A TEXT2 the script sets itself is served unchanged.
    x.f.runLines({"SETTEXT2=eigen"});
    QVERIFY(x.f.waitForRunEnd());
    QCOMPARE(client.request(x.topic(), "TEXT2").text, "eigen");
}

void DataExchangeTest::requestsAreAnsweredWhileTheMessageWindowShowsAFile() {
    ExchangeFixture x;
    // Written in binary with CRLF line ends, so the message window has to deal with them itself.
    std::ofstream(x.f.folder.path() / "hinweis.txt", std::ios::binary)
        << "Zeile eins\r\nZeile zwei\r\n";
    DataExchangeClient client(kBusName);
    QString shown;
    QString answered;
    QRect geometry;
    QTimer watch;
    // Polls every 10 ms for the modal message window; stop runs first, so the checks run only
    // once.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<klickrun::TMsgBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        watch.stop();
        shown = box->RichEdit1()->toPlainText();
        geometry = box->geometry();
        // The request is made while the modal box is open, so it is answered from the box's event
        // loop.
        answered = client.request(x.topic(), "ZAHL2").text;
        box->OK()->click();
    });
    watch.start(10);

    // MELDUNG with a file name shows the file's contents in the message window.
    x.f.runLines({"SETZAHL2=3", "MELDUNG:hinweis.txt"});
    QVERIFY(x.f.waitForRunEnd());
    QCOMPARE(shown.trimmed(), "Zeile eins\nZeile zwei");
    QCOMPARE(answered, "3");
    // The box fills kClientArea.
    QCOMPARE(geometry, klickrun::TMsgBox::kClientArea);
}

void DataExchangeTest::aSecondKlickrunSaysItsNameInTheStatus() {
    ExchangeFixture x;
    // With the name free the first exchange gets kBusName as it is, and the status stays empty.
    QCOMPARE(x.exchange->serviceName(), std::string(kBusName));
    QCOMPARE(x.f.window->statusText(), QString());

    // Another program's connection, as a second Klickrun has.
    const QString connection = "second klickrun";
    {
        // A connection of its own, so a second program registering the same service name can be
        // imitated inside one process.
        DBusDataExchange second(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection), kService,
            DataExchangeBinding::itemNames(), [] { return std::string("Klickwerk"); });
        DataExchangeBinding binding(*x.f.window, second);
        // The second exchange finds the name taken, takes it with -2 appended and the binding
        // shows that name in the window's status.
        QCOMPARE(x.f.window->statusText(), "Datenaustausch unter " + QString(kBusName) + "-2");
    }
    // Closes the named connection once the exchange and binding built on it are destroyed at the
    // end of the block.
    QDBusConnection::disconnectFromBus(connection);
}

QTEST_MAIN(DataExchangeTest)
#include "DataExchangeTest.moc"
