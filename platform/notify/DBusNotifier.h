#pragma once

#include "platform/notify/Notifier.h"

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

namespace quellmar {

// Notices through org.freedesktop.Notifications on the session bus, called
// over Qt D-Bus, which the programs already use for their data exchange.
class DBusNotifier : public QObject, public Notifier {
    Q_OBJECT

public:
    // `applicationName` and `desktopEntry` name the sender to the desktop;
    // `answerWait` bounds how long a notice with actions is watched.
    DBusNotifier(QString applicationName, QString desktopEntry,
                 std::chrono::milliseconds answerWait);

    bool show(const Notice& notice, const ActionChosen& chosen) override;

private slots:
    void actionInvoked(uint id, const QString& key);
    void notificationClosed(uint id, uint reason);

private:
    QStringList capabilities() const;
    // The notice's id, or nothing when no service took it.
    std::optional<uint> notify(const Notice& notice, const QStringList& offered, bool withActions);
    void listen(bool on);
    void waitForAnswer(uint id);
    void answer();

    QString applicationName_;
    QString desktopEntry_;
    std::chrono::milliseconds answerWait_;
    std::optional<uint> watched_;
    std::optional<QString> chosenKey_;
    bool answered_ = false;
    QEventLoop* answerLoop_ = nullptr;
};

} // namespace quellmar
