#include "platform/dataexchange/DBusDataExchange.h"

#include "platform/dataexchange/BusName.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace quellmar {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// An error quotes at most this much of a client's text: the answer must stay small.
constexpr qsizetype kQuotedLength = 200;

QString quoted(const QString& text) {
    if (text.size() > kQuotedLength)
        return "\"" + text.left(kQuotedLength) + "…\"";
    return "\"" + text + "\"";
}

bool tooLarge(const QString& text) {
    return static_cast<std::size_t>(text.size()) > DataExchangeItems::kLargestText ||
           static_cast<std::size_t>(text.toUtf8().size()) > DataExchangeItems::kLargestText;
}

// The text in UTF-8, or nothing when it is over the limit. No character
// takes fewer bytes of UTF-8 than units of UTF-16, so a text far too large
// is refused before it is converted.
std::optional<std::string> acceptableText(const QString& text) {
    if (static_cast<std::size_t>(text.size()) > DataExchangeItems::kLargestText)
        return std::nullopt;
    std::string utf8 = text.toStdString();
    if (utf8.size() > DataExchangeItems::kLargestText)
        return std::nullopt;
    return utf8;
}

} // namespace

QString DBusDataExchange::knownItems() const {
    QStringList names;
    for (const std::string& name : items_.names())
        names << fromStd(name);
    return names.join(", ");
}

DBusDataExchange::DBusDataExchange(QDBusConnection bus, const std::string& service,
                                   const std::vector<std::string>& items,
                                   std::function<std::string()> topic, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), items_(items, std::move(topic)) {
    registerOnBus(service);
}

DBusDataExchange::~DBusDataExchange() {
    if (instance_ > 0)
        bus_.unregisterService(serviceName_);
    if (objectRegistered_)
        bus_.unregisterObject(kObjectPath);
}

void DBusDataExchange::registerOnBus(const std::string& service) {
    if (!bus_.isConnected()) {
        failure_ = "keine Verbindung zum Sitzungsbus: " + bus_.lastError().message();
        return;
    }
    // The object is there before its name: a client that sees the name finds it.
    objectRegistered_ = bus_.registerObject(
        kObjectPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    if (!objectRegistered_) {
        failure_ = QString("das Objekt %1 ist schon vergeben").arg(kObjectPath);
        return;
    }
    QDBusConnectionInterface* names = bus_.interface();
    for (int instance = 1; instance <= kMaxInstances; ++instance) {
        const QString name = fromStd(BusName::forInstance(service, instance));
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            names->registerService(name, QDBusConnectionInterface::DontQueueService,
                                   QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            failure_ = name + ": " + reply.error().message();
            return;
        }
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            serviceName_ = name;
            instance_ = instance;
            return;
        }
    }
    failure_ = QString("alle %1 Namen von %2 sind vergeben")
                   .arg(kMaxInstances)
                   .arg(fromStd(BusName::forInstance(service, 1)));
}

void DBusDataExchange::publish(const std::string& item, const std::string& text) {
    if (items_.setText(item, text))
        advise(item);
}

void DBusDataExchange::advise(const std::string& item) {
    const std::optional<std::string> name = items_.find(item);
    if (instance_ > 0 && name)
        emit Advise(fromStd(items_.topic()), fromStd(*name), fromStd(items_.text(*name)));
}

bool DBusDataExchange::accept(const QString& topic, const QString& item) {
    // A huge argument is refused before anything else looks at it.
    if (tooLarge(topic) || tooLarge(item)) {
        if (calledFromDBus())
            sendErrorReply(kTooLargeError,
                           QString("Topic oder Item ist größer als %1 Bytes (1 MB)")
                               .arg(DataExchangeItems::kLargestText));
        return false;
    }
    const std::optional<DataExchangeItems::Refusal> refusal =
        items_.check(topic.toStdString(), item.toStdString());
    if (!refusal)
        return true;
    if (!calledFromDBus())
        return false;
    if (*refusal == DataExchangeItems::Refusal::UnknownTopic)
        sendErrorReply(kUnknownTopicError,
                       QString("Unbekanntes Topic %1, das Topic ist jetzt %2")
                           .arg(quoted(topic), quoted(fromStd(items_.topic()))));
    else
        sendErrorReply(
            kUnknownItemError,
            QString("Unbekanntes Item %1, bekannt sind %2").arg(quoted(item), knownItems()));
    return false;
}

QString DBusDataExchange::Request(const QString& topic, const QString& item) {
    if (!accept(topic, item))
        return {};
    return fromStd(items_.text(item.toStdString()));
}

void DBusDataExchange::Poke(const QString& topic, const QString& item, const QString& text) {
    if (!accept(topic, item))
        return;
    // Every listener gets the text again with the advice: a huge one would
    // hold the program up and fill the bus.
    const std::optional<std::string> accepted = acceptableText(text);
    if (!accepted) {
        if (calledFromDBus())
            sendErrorReply(kTooLargeError,
                           QString("Der Text für %1 ist größer als %2 Bytes (1 MB)")
                               .arg(quoted(item))
                               .arg(DataExchangeItems::kLargestText));
        return;
    }
    // A poke changes the item's text, not the program's own value behind it.
    items_.setText(item.toStdString(), *accepted);
    advise(item.toStdString());
}

} // namespace quellmar
