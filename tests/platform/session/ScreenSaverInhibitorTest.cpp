#include "platform/session/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QtTest>

namespace {

// The desktop's screen saver as the session bus offers it, keeping the calls it received.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;

public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        calls << "Inhibit " + application + " " + reason;
        return 42;
    }
    void UnInhibit(uint cookie) { calls << QString("UnInhibit %1").arg(cookie); }
};

} // namespace

class ScreenSaverInhibitorTest : public QObject {
    Q_OBJECT
private slots:
    void inhibitsWhileOnAndReleasesWithItsCookie();
    void withoutTheServiceNothingHappens();
};

void ScreenSaverInhibitorTest::inhibitsWhileOnAndReleasesWithItsCookie() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus (the test command starts one)");
    FakeScreenSaver saver;
    QVERIFY(bus.registerObject("/org/freedesktop/ScreenSaver", &saver, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService("org.freedesktop.ScreenSaver"));
    {
        quellmar::ScreenSaverInhibitor inhibitor("klickrun");
        inhibitor.setInhibited(true, "Ein Script läuft");
        inhibitor.setInhibited(true, "twice");
        QVERIFY(inhibitor.inhibited());
        inhibitor.setInhibited(false);
        QVERIFY(!inhibitor.inhibited());
        inhibitor.setInhibited(true, "again");
    }
    QCOMPARE(saver.calls, QStringList({"Inhibit klickrun Ein Script läuft", "UnInhibit 42",
                                        "Inhibit klickrun again", "UnInhibit 42"}));
    bus.unregisterService("org.freedesktop.ScreenSaver");
    bus.unregisterObject("/org/freedesktop/ScreenSaver");
}

void ScreenSaverInhibitorTest::withoutTheServiceNothingHappens() {
    quellmar::ScreenSaverInhibitor inhibitor("klickrun");
    inhibitor.setInhibited(true);
    QVERIFY(!inhibitor.inhibited());
    inhibitor.setInhibited(false);
}

QTEST_GUILESS_MAIN(ScreenSaverInhibitorTest)
#include "ScreenSaverInhibitorTest.moc"
