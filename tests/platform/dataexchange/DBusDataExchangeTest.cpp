/*
 * Tests DBusDataExchange on the session bus, with DataExchangeClient as the caller. It covers
 * publishing, advices, requests and pokes by topic and item, refusals that name the offending
 * value, size limits, instance numbering and a connection that never reached a bus. init builds a
 * fresh exchange for the service "exchangetest" serving kItems, or skips when no session bus is
 * connected. The exchange's topic comes from a callback that reads topic_ at each call.
 */
#include "platform/dataexchange/DBusDataExchange.h"

#include "platform/dataexchange/DataExchangeClient.h"

#include <QDBusConnection>
#include <QtTest>
#include <memory>

using quellmar::DBusDataExchange;
using testsupport::DataExchangeClient;

namespace {

// The only items served; any other name, one in brackets included, is refused with
// kUnknownItemError.
const std::vector<std::string> kItems{"TEXT1", "TEXT2", "ZAHL1", "ZAHL2"};
constexpr const char* kService = "exchangetest";
// "de.quellmar." plus kService, the name instance 1 must take.
constexpr const char* kBusName = "de.quellmar.exchangetest";

} // namespace

class DBusDataExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void publishedTextIsAdvisedAndReadUnderTheCurrentTopic();
    void aCallOnAnotherTopicOrItemIsRefusedByName_data();
    void aCallOnAnotherTopicOrItemIsRefusedByName();
    void namesMatchWithoutRegardToLetterCase();
    void pokeReplacesTheItemsTextAndTellsTheListeners();
    void aPokeOverOneMegabyteIsRefusedNamingTheLimit();
    void aHugeTopicOrItemIsRefusedAndTheServiceGoesOnAnswering();
    void aSecondProgramOfTheNameGetsTheNextName();
    void withoutABusNothingIsServed();

private:
    std::unique_ptr<DBusDataExchange> startExchange(QDBusConnection bus) {
        // The lambda returns topic_ as it is at each call, so changing topic_ moves the topic
        // without a new exchange.
        return std::make_unique<DBusDataExchange>(bus, kService, kItems, [this] { return topic_; });
    }

    std::string topic_ = "Klickwerk";
    std::unique_ptr<DBusDataExchange> exchange_;
};

void DBusDataExchangeTest::init() {
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus (the test command starts one)");
    // Reset because one test changes the topic.
    topic_ = "Klickwerk";
    exchange_ = startExchange(QDBusConnection::sessionBus());
    // These checks rely on cleanup having released the name: the first exchange must take the
    // plain name and instance 1.
    QCOMPARE(exchange_->serviceName(), std::string(kBusName));
    QCOMPARE(exchange_->instance(), 1);
}

void DBusDataExchangeTest::cleanup() {
    exchange_.reset();
}

void DBusDataExchangeTest::publishedTextIsAdvisedAndReadUnderTheCurrentTopic() {
    DataExchangeClient client(kBusName);
    QVERIFY(client.connected());
    // Nothing is published yet: the item is empty.
    QCOMPARE(client.request("Klickwerk", "ZAHL1").errorName, QString());
    QCOMPARE(client.request("Klickwerk", "ZAHL1").text, QString());

    exchange_->publish("ZAHL1", "7");
    // Waits until the given total of advices has arrived; advices keeps them in arrival order.
    QVERIFY(client.waitForAdvices(1));
    QCOMPARE(client.advices.first(), DataExchangeClient::Advice({"Klickwerk", "ZAHL1", "7"}));
    QCOMPARE(client.request("Klickwerk", "ZAHL1").text, "7");
    QCOMPARE(client.request("Klickwerk", "ZAHL2").text, QString());

    // The topic is the caption at the moment of the call.
    topic_ = "portal.qks +++ 127.0.0.1";
    exchange_->publish("TEXT1", "Preis 12,5");
    QVERIFY(client.waitForAdvices(2));
    QCOMPARE(client.advices.last(),
             DataExchangeClient::Advice({"portal.qks +++ 127.0.0.1", "TEXT1", "Preis 12,5"}));
    QCOMPARE(client.request("portal.qks +++ 127.0.0.1", "TEXT1").text, "Preis 12,5");
    // Once the topic has moved, the old one is refused.
    QCOMPARE(client.request("Klickwerk", "TEXT1").errorName,
             QString(DBusDataExchange::kUnknownTopicError));
}

void DBusDataExchangeTest::aCallOnAnotherTopicOrItemIsRefusedByName_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("named");
    // Each row gives the topic, the item, the expected error name, and the quoted name the error
    // message must contain.
    QTest::newRow("another topic")
        << "Klickwerk2"
        << "ZAHL1" << DBusDataExchange::kUnknownTopicError << "\"Klickwerk2\"";
    QTest::newRow("empty topic") << ""
                                 << "ZAHL1" << DBusDataExchange::kUnknownTopicError << "\"\"";
    QTest::newRow("unknown item") << "Klickwerk"
                                  << "ZAHL3" << DBusDataExchange::kUnknownItemError << "\"ZAHL3\"";
    QTest::newRow("placeholder, not an item")
        << "Klickwerk"
        << "[TEXT1]" << DBusDataExchange::kUnknownItemError << "\"[TEXT1]\"";
}

void DBusDataExchangeTest::aCallOnAnotherTopicOrItemIsRefusedByName() {
    QFETCH(QString, topic);
    QFETCH(QString, item);
    QFETCH(QString, error);
    QFETCH(QString, named);
    DataExchangeClient client(kBusName);
    exchange_->publish("ZAHL1", "7");

    const DataExchangeClient::Reply request = client.request(topic, item);
    QCOMPARE(request.errorName, error);
    QVERIFY2(request.errorMessage.contains(named), qPrintable(request.errorMessage));
    const DataExchangeClient::Reply poke = client.poke(topic, item, "1");
    // The poke is refused with the same error name as the request.
    QCOMPARE(poke.errorName, error);
    // A refused poke changes nothing.
    QCOMPARE(client.request("Klickwerk", "ZAHL1").text, "7");
}

void DBusDataExchangeTest::namesMatchWithoutRegardToLetterCase() {
    DataExchangeClient client(kBusName);
    exchange_->publish("TEXT2", "abc");
    QCOMPARE(client.request("KLICKWERK", "text2").text, "abc");
}

void DBusDataExchangeTest::pokeReplacesTheItemsTextAndTellsTheListeners() {
    DataExchangeClient client(kBusName);
    DataExchangeClient listener(kBusName, "listener");
    QVERIFY(listener.connected());
    exchange_->publish("TEXT1", "vorher");
    QVERIFY(listener.waitForAdvices(1));

    // The poke names "text1" in lower case, yet the advice carries the item's own spelling
    // "TEXT1".
    const DataExchangeClient::Reply poke = client.poke("Klickwerk", "text1", "von außen");
    QCOMPARE(poke.errorName, QString());
    QVERIFY(listener.waitForAdvices(2));
    QCOMPARE(listener.advices.last(),
             DataExchangeClient::Advice({"Klickwerk", "TEXT1", "von außen"}));
    QCOMPARE(client.request("Klickwerk", "TEXT1").text, "von außen");
    QCOMPARE(client.request("Klickwerk", "TEXT2").text, QString());
}

// A huge poke once held the program up until it lost its bus name.
void DBusDataExchangeTest::aPokeOverOneMegabyteIsRefusedNamingTheLimit() {
    DataExchangeClient client(kBusName);
    DataExchangeClient listener(kBusName, "listener");
    exchange_->publish("TEXT1", "vorher");
    QVERIFY(listener.waitForAdvices(1));
    const int limit = static_cast<int>(quellmar::DataExchangeItems::kLargestText);
    // "ä" takes two bytes of UTF-8: half as many characters are already too many.
    for (const QString& tooLarge : {QString(limit + 1, 'x'), QString(limit / 2 + 1, QChar(0xE4))}) {
        const DataExchangeClient::Reply poke = client.poke("Klickwerk", "TEXT1", tooLarge);
        QCOMPARE(poke.errorName, QString(DBusDataExchange::kTooLargeError));
        QVERIFY2(poke.errorMessage.contains("1048576"), qPrintable(poke.errorMessage));
    }
    QCOMPARE(client.request("Klickwerk", "TEXT1").text, "vorher");
    // Only the advice of the publish has arrived; the refused pokes sent none.
    QCOMPARE(listener.advices.size(), 1);

    const QString largest(limit, 'y');
    // A text of exactly the limit is accepted.
    QCOMPARE(client.poke("Klickwerk", "TEXT1", largest).errorName, QString());
    QCOMPARE(client.request("Klickwerk", "TEXT1").text, largest);
}

// A request whose topic was 64 MiB once left the service deaf to every
// later call while it kept its name.
void DBusDataExchangeTest::aHugeTopicOrItemIsRefusedAndTheServiceGoesOnAnswering() {
    DataExchangeClient client(kBusName);
    exchange_->publish("TEXT1", "da");
    const QString huge(8 * 1024 * 1024, 'x');
    const DataExchangeClient::Reply byTopic = client.request(huge, "TEXT1");
    QCOMPARE(byTopic.errorName, QString(DBusDataExchange::kTooLargeError));
    QCOMPARE(client.request("Klickwerk", huge).errorName, QString(DBusDataExchange::kTooLargeError));
    QCOMPARE(client.poke(huge, "TEXT1", "y").errorName, QString(DBusDataExchange::kTooLargeError));
    // 5000 characters is not too large, so the topic is refused as unknown, and the message quotes
    // only its start.
    const DataExchangeClient::Reply wrongTopic = client.request(QString(5000, 'z'), "TEXT1");
    QCOMPARE(wrongTopic.errorName, QString(DBusDataExchange::kUnknownTopicError));
    QVERIFY2(wrongTopic.errorMessage.size() < 1000, "the answer quotes only the start");
    // The service still answers normal requests after the refusals.
    QCOMPARE(client.request("Klickwerk", "TEXT1").text, "da");
}

void DBusDataExchangeTest::aSecondProgramOfTheNameGetsTheNextName() {
    // Each program has a connection of its own.
    const QString secondConnection = "second program";
    {
        // A connection of its own makes this a second owner on the bus, so it gets the "-2" name.
        std::unique_ptr<DBusDataExchange> second = startExchange(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, secondConnection));
        QCOMPARE(second->serviceName(), std::string(kBusName) + "-2");
        QCOMPARE(second->instance(), 2);
        QCOMPARE(second->failure(), std::string());

        exchange_->publish("ZAHL1", "1");
        second->publish("ZAHL1", "2");
        DataExchangeClient first(kBusName);
        DataExchangeClient other(QString(kBusName) + "-2", "client of the second");
        QCOMPARE(first.request("Klickwerk", "ZAHL1").text, "1");
        QCOMPARE(other.request("Klickwerk", "ZAHL1").text, "2");
    }
    // Disconnected only after the block, so the second exchange is gone first.
    QDBusConnection::disconnectFromBus(secondConnection);

    // The first one gone, the next program takes the plain name.
    exchange_.reset();
    exchange_ = startExchange(QDBusConnection::sessionBus());
    QCOMPARE(exchange_->instance(), 1);
}

void DBusDataExchangeTest::withoutABusNothingIsServed() {
    // A named connection that never reached a bus gives instance 0, an empty service name and a
    // failure text; the test requires only that publish returns.
    DBusDataExchange offline(QDBusConnection("never connected"), kService, kItems,
                             [] { return std::string("Klickwerk"); });
    QCOMPARE(offline.instance(), 0);
    QCOMPARE(offline.serviceName(), std::string());
    QVERIFY(!offline.failure().empty());
    offline.publish("ZAHL1", "7");
}

QTEST_GUILESS_MAIN(DBusDataExchangeTest)
#include "DBusDataExchangeTest.moc"
