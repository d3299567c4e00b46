#pragma once

#include <QObject>
#include <QStringList>

namespace testsupport {

// The desktop's screen saver as the session bus offers it, keeping the calls
// it received. Every Inhibit answers the cookie 42.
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

} // namespace testsupport
