#include "platform/notify/DBusNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>
#include <QVariantMap>

namespace quellmar {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// A service that does not answer must not hold up an unattended run.
constexpr int kCallTimeoutMs = 5000;

QDBusMessage call(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, kCallTimeoutMs);
}

// A service that reads markup would take "<" and "&" of an address or a
// system's reason as tags.
QString markupSafe(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

DBusNotifier::DBusNotifier(QString applicationName, QString desktopEntry,
                           std::chrono::milliseconds answerWait)
    : applicationName_(std::move(applicationName)), desktopEntry_(std::move(desktopEntry)),
      answerWait_(answerWait) {}

QStringList DBusNotifier::capabilities() const {
    const QDBusMessage reply = call("GetCapabilities");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().toStringList();
}

bool DBusNotifier::show(const Notice& notice, const ActionChosen& chosen) {
    if (!QDBusConnection::sessionBus().isConnected())
        return false;
    const QStringList offered = capabilities();
    const bool withActions = !notice.actions.empty() && offered.contains("actions");
    // The signals are heard before the notice exists, so no answer is missed.
    if (withActions)
        listen(true);
    const std::optional<uint> id = notify(notice, offered, withActions);
    if (id && withActions)
        waitForAnswer(*id);
    if (withActions)
        listen(false);
    if (id && chosenKey_ && chosen)
        chosen(chosenKey_->toStdString());
    return id.has_value();
}

std::optional<uint> DBusNotifier::notify(const Notice& notice, const QStringList& offered,
                                         bool withActions) {
    QStringList actions;
    if (withActions)
        for (const Notice::Action& action : notice.actions)
            actions << QString::fromStdString(action.key) << QString::fromStdString(action.label);
    QString body = QString::fromStdString(notice.body);
    if (offered.contains("body-markup"))
        body = markupSafe(body);
    answered_ = false;
    chosenKey_.reset();
    const QVariantMap hints{{"desktop-entry", desktopEntry_}};
    const QDBusMessage reply =
        call("Notify", {applicationName_, 0u, desktopEntry_, QString::fromStdString(notice.summary),
                        body, actions, hints, static_cast<int>(answerWait_.count())});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst().toUInt();
}

void DBusNotifier::listen(bool on) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (on) {
        bus.connect(kService, kPath, kInterface, "ActionInvoked", this,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, "NotificationClosed", this,
                    SLOT(notificationClosed(uint, uint)));
    } else {
        bus.disconnect(kService, kPath, kInterface, "ActionInvoked", this,
                       SLOT(actionInvoked(uint, QString)));
        bus.disconnect(kService, kPath, kInterface, "NotificationClosed", this,
                       SLOT(notificationClosed(uint, uint)));
    }
}

void DBusNotifier::waitForAnswer(uint id) {
    watched_ = id;
    QEventLoop loop;
    QTimer::singleShot(answerWait_, &loop, &QEventLoop::quit);
    answerLoop_ = &loop;
    loop.exec();
    answerLoop_ = nullptr;
    // Unanswered within the bound: the notice goes, so no button stays that
    // nobody listens to any more.
    if (!answered_)
        call("CloseNotification", {id});
    watched_.reset();
}

void DBusNotifier::actionInvoked(uint id, const QString& key) {
    if (watched_ != id)
        return;
    chosenKey_ = key;
    answer();
}

void DBusNotifier::notificationClosed(uint id, uint) {
    if (watched_ == id)
        answer();
}

void DBusNotifier::answer() {
    answered_ = true;
    if (answerLoop_)
        answerLoop_->quit();
}

} // namespace quellmar
