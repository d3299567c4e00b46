/*
 * Asks the freedesktop ScreenSaver service on the session bus to hold off the screen saver and
 * keeps the cookie it returns. A nonzero cookie is the only record of the inhibited state, so it
 * decides whether setInhibited has anything to do and what the destructor releases. Calls time out
 * after kCallTimeoutMs.
 */
#include "platform/session/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace quellmar {

namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
// A screen saver that does not answer must not hold up the program.
constexpr int kCallTimeoutMs = 2000;

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QString applicationName)
    : applicationName_(std::move(applicationName)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    setInhibited(false);
}

void ScreenSaverInhibitor::setInhibited(bool on, const QString& reason) {
    // A failed Inhibit call leaves cookie_ at 0, so a later call with `on` tries again instead of
    // being skipped as a repeat.
    if (on == inhibited())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusInterface screenSaver(kService, kPath, kService, bus);
    if (!screenSaver.isValid())
        return;
    screenSaver.setTimeout(kCallTimeoutMs);
    if (on) {
        const QDBusReply<uint> reply = screenSaver.call("Inhibit", applicationName_, reason);
        if (reply.isValid())
            cookie_ = reply.value();
    } else {
        screenSaver.call("UnInhibit", static_cast<uint>(cookie_));
        // Cleared even when the UnInhibit call fails, so the object counts as released whatever
        // the service answered.
        cookie_ = 0;
    }
}

} // namespace quellmar
