#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testsupport {

// Hands the next modal window to `handle` as soon as it is shown, so a test
// can drive a dialog that the code under test runs with exec().
//
// A handler that fails (a QVERIFY on a window it did not expect) would leave
// that window open, and the exec() waiting for it would hold the test until
// QtTest's watchdog ends the whole run minutes later; the window is closed
// then, so the test fails at once with the handler's message.
inline void whenModal(std::function<void(QWidget*)> handle) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, handle = std::move(handle)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        const QPointer<QWidget> shown = modal;
        handle(modal);
        if (!QTest::currentTestFailed() || !shown || !shown->isVisible())
            return;
        if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
            dialog->reject();
        else
            shown->close();
    });
    timer->start();
}

} // namespace testsupport
