#include "platform/secrets/KeychainSecretStore.h"

#include <QtTest>

// A desktop session without a Secret Service: nothing is stored, nothing is
// found, and the program falls back to asking the user.
class KeychainSecretStoreTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // No session bus at all, so no keyring of the machine is ever touched.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quellmar-test-bus");
    }
    void withoutASecretServiceNothingIsKeptOrFound() {
        quellmar::KeychainSecretStore store("Quellmar Test");
        QVERIFY(!store.write("NumoraText2", "geheim"));
        QVERIFY(!store.read("NumoraText2"));
    }
};

QTEST_GUILESS_MAIN(KeychainSecretStoreTest)
#include "KeychainSecretStoreTest.moc"
