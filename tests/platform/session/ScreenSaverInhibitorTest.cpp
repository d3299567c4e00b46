/*
 * Tests ScreenSaverInhibitor against FakeScreenSaver, which is registered on the session bus under
 * the freedesktop name and path and answers every Inhibit with cookie 42. Asking twice for the
 * same state sends one call. Turning it off sends UnInhibit with the cookie. An inhibitor
 * destroyed while on releases too. Without the service, inhibited() stays false.
 */
#include "platform/session/ScreenSaverInhibitor.h"

#include "support/FakeScreenSaver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QtTest>

class ScreenSaverInhibitorTest : public QObject {
    Q_OBJECT
private slots:
    void inhibitsWhileOnAndReleasesWithItsCookie();
    void withoutTheServiceNothingHappens();
};

void ScreenSaverInhibitorTest::inhibitsWhileOnAndReleasesWithItsCookie() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The test needs a real session bus to register the fake on.
    if (!bus.isConnected())
        QSKIP("no session bus (the test command starts one)");
    testsupport::FakeScreenSaver saver;
    QVERIFY(bus.registerObject("/org/freedesktop/ScreenSaver", &saver, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService("org.freedesktop.ScreenSaver"));
    {
        quellmar::ScreenSaverInhibitor inhibitor("klickrun");
        inhibitor.setInhibited(true, "Ein Script läuft");
        // Already inhibited, so no second Inhibit is sent.
        inhibitor.setInhibited(true, "twice");
        QVERIFY(inhibitor.inhibited());
        inhibitor.setInhibited(false);
        QVERIFY(!inhibitor.inhibited());
        inhibitor.setInhibited(true, "again");
    }
    // The last UnInhibit comes from the inhibitor's destruction at the end of the block.
    QCOMPARE(saver.calls, QStringList({"Inhibit klickrun Ein Script läuft", "UnInhibit 42",
                                        "Inhibit klickrun again", "UnInhibit 42"}));
    bus.unregisterService("org.freedesktop.ScreenSaver");
    bus.unregisterObject("/org/freedesktop/ScreenSaver");
}

void ScreenSaverInhibitorTest::withoutTheServiceNothingHappens() {
    // No service answers here, either because there is no bus or because the other test
    // unregistered it.
    quellmar::ScreenSaverInhibitor inhibitor("klickrun");
    inhibitor.setInhibited(true);
    QVERIFY(!inhibitor.inhibited());
    inhibitor.setInhibited(false);
}

QTEST_GUILESS_MAIN(ScreenSaverInhibitorTest)
#include "ScreenSaverInhibitorTest.moc"
