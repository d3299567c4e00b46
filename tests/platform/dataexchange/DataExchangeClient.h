/*
 * Drives a data-exchange service over D-Bus the way a second program of the session would. The
 * constructor opens a session-bus connection of its own under connectionName and subscribes to the
 * service's Advise signal, whose every emission onAdvise appends to advices. request and poke go
 * through call, which sends the method asynchronously and spins the event loop with
 * QTest::qWaitFor until the answer arrives, then folds it into a Reply. waitForAdvices likewise
 * spins the loop until enough signals have arrived. The destructor closes the named connection
 * again.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QList>
#include <QObject>
#include <QTest>

namespace testsupport {

// Another program of the session reading and writing the data-exchange items
// over a connection of its own, and listening to the Advise signal.
class DataExchangeClient : public QObject {
    Q_OBJECT

public:
    // Milliseconds, used both as the D-Bus call timeout and as the limit of every event-loop wait
    // below.
    static constexpr int kWaitMs = 10000;

    struct Advice {
        QString topic;
        QString item;
        QString text;
        bool operator==(const Advice&) const = default;
    };
    struct Reply {
        QString text;
        // Empty when the call succeeded.
        QString errorName;
        QString errorMessage;
    };

    explicit DataExchangeClient(const QString& service, const QString& connectionName = "client")
        : service_(service), connectionName_(connectionName),
          bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) {
        // Subscribes on path "/" of the service; a false result here makes connected() report
        // false even when the bus itself is up.
        listening_ = bus_.connect(service_, "/", kInterface, "Advise", this,
                                  SLOT(onAdvise(QString, QString, QString)));
    }
    // Closing the connection by name also ends the Advise subscription made in the constructor.
    ~DataExchangeClient() override { QDBusConnection::disconnectFromBus(connectionName_); }

    bool connected() const { return bus_.isConnected() && listening_; }

    Reply request(const QString& topic, const QString& item) {
        return call("Request", {topic, item});
    }
    Reply poke(const QString& topic, const QString& item, const QString& text) {
        return call("Poke", {topic, item, text});
    }
    // Counts every advice since construction, not since this call; gives false if count is not
    // reached within kWaitMs.
    bool waitForAdvices(int count) {
        return QTest::qWaitFor([&] { return advices.size() >= count; }, kWaitMs);
    }

    QList<Advice> advices;

private slots:
    void onAdvise(const QString& topic, const QString& item, const QString& text) {
        advices.append({topic, item, text});
    }

private:
    static constexpr const char* kInterface = "de.quellmar.DataExchange";

    // Asynchronous, so that a service in this very process answers meanwhile.
    Reply call(const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(service_, "/", kInterface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = bus_.asyncCall(message, kWaitMs);
        // A timeout is reported as errorName "no answer" with empty text, the same as a reply of
        // any unexpected type below.
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, kWaitMs))
            return {{}, "no answer", {}};
        const QDBusMessage answer = pending.reply();
        if (answer.type() == QDBusMessage::ErrorMessage)
            return {{}, answer.errorName(), answer.errorMessage()};
        if (answer.type() != QDBusMessage::ReplyMessage)
            return {{}, "no answer", {}};
        // Only the first reply argument is read, as a string; a reply without arguments yields an
        // empty text.
        return {answer.arguments().value(0).toString(), {}, {}};
    }

    QString service_;
    QString connectionName_;
    QDBusConnection bus_;
    bool listening_ = false;
};

} // namespace testsupport
