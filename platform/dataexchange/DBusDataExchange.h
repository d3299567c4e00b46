#pragma once

#include "platform/dataexchange/DataExchange.h"
#include "platform/dataexchange/DataExchangeItems.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

namespace quellmar {

// The data-exchange items on a D-Bus connection: the object "/" with the
// interface de.quellmar.DataExchange under the bus name de.quellmar.<service>,
// or de.quellmar.<service>-2 (and so on) when another program holds it.
//
// Request reads an item, Poke replaces an item's text (never anything else of
// the program), Advise tells every listener an item's new text. A call on a
// topic other than the current one, or on an unknown item, gets an error
// naming it; any argument over DataExchangeItems::kLargestText bytes gets
// the error TooLarge before it is looked at, and the item keeps its text. Only programs of the user's own session bus reach the items.
class DBusDataExchange : public QObject, public DataExchange, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "de.quellmar.DataExchange")

public:
    static constexpr const char* kInterface = "de.quellmar.DataExchange";
    static constexpr const char* kObjectPath = "/";
    static constexpr const char* kUnknownTopicError = "de.quellmar.DataExchange.Error.UnknownTopic";
    static constexpr const char* kUnknownItemError = "de.quellmar.DataExchange.Error.UnknownItem";
    static constexpr const char* kTooLargeError = "de.quellmar.DataExchange.Error.TooLarge";
    // More programs of one name than this on one bus are not served.
    static constexpr int kMaxInstances = 99;

    DBusDataExchange(QDBusConnection bus, const std::string& service,
                     const std::vector<std::string>& items, std::function<std::string()> topic,
                     QObject* parent = nullptr);
    ~DBusDataExchange() override;
    DBusDataExchange(const DBusDataExchange&) = delete;
    DBusDataExchange& operator=(const DBusDataExchange&) = delete;

    // DataExchange.
    void publish(const std::string& item, const std::string& text) override;
    std::string serviceName() const override { return serviceName_.toStdString(); }
    int instance() const override { return instance_; }
    std::string failure() const override { return failure_.toStdString(); }

public slots:
    QString Request(const QString& topic, const QString& item);
    void Poke(const QString& topic, const QString& item, const QString& text);

signals:
    void Advise(const QString& topic, const QString& item, const QString& text);

private:
    void registerOnBus(const std::string& service);
    // Sends the error for a refused call; true when the call may go on.
    bool accept(const QString& topic, const QString& item);
    void advise(const std::string& item);
    QString knownItems() const;

    QDBusConnection bus_;
    DataExchangeItems items_;
    QString serviceName_;
    int instance_ = 0;
    QString failure_;
    bool objectRegistered_ = false;
};

} // namespace quellmar
