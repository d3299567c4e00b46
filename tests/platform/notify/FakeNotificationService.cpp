// A notification service of the tests' own on their private session bus: it
// takes the name org.freedesktop.Notifications, writes each notice it gets
// as one JSON line into the file named by --log, and answers it at once, as
// a user would: --answer open chooses the action "open", --answer close
// closes the notice. "ready" on the output says the name is taken.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>

class NotificationsAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationsAdaptor(QObject* parent, QString log, QString answer)
        : QDBusAbstractAdaptor(parent), log_(std::move(log)), answer_(std::move(answer)) {}

public slots:
    QStringList GetCapabilities() { return {"actions", "body", "body-markup"}; }

    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = "tests";
        version = "1";
        specVersion = "1.2";
        return "fake";
    }

    uint Notify(const QString& appName, uint, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int expireTimeout) {
        const uint id = ++lastId_;
        QJsonObject record{{"app", appName},
                           {"icon", appIcon},
                           {"summary", summary},
                           {"body", body},
                           {"actions", QJsonArray::fromStringList(actions)},
                           {"desktop-entry", hints.value("desktop-entry").toString()},
                           {"expire", expireTimeout}};
        QFile file(log_);
        if (file.open(QIODevice::Append))
            file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + "\n");
        QTimer::singleShot(0, this, [this, id, actions] {
            if (answer_ == "open" && actions.contains("open"))
                emit ActionInvoked(id, "open");
            emit NotificationClosed(id, answer_ == "open" ? 2 : 1);
        });
        return id;
    }

    void CloseNotification(uint id) { emit NotificationClosed(id, 3); }

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString& actionKey);

private:
    QString log_;
    QString answer_;
    uint lastId_ = 0;
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"log", "file", "log"});
    parser.addOption({"answer", "open or close", "answer", "close"});
    parser.process(application);
    QObject root;
    new NotificationsAdaptor(&root, parser.value("log"), parser.value("answer"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/org/freedesktop/Notifications", &root) ||
        !bus.registerService("org.freedesktop.Notifications")) {
        std::fprintf(stderr, "cannot take org.freedesktop.Notifications\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "FakeNotificationService.moc"
