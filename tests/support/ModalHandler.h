#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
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
//
// A handler belongs to the test function that set it: one whose window never
// came goes away with its test instead of taking a later test's window.
inline void whenModal(std::function<void(QWidget*)> handle) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    const QByteArray owner = QTest::currentTestFunction();
    QObject::connect(timer, &QTimer::timeout, [timer, owner, handle = std::move(handle)] {
        const bool ownTest = owner == QByteArray(QTest::currentTestFunction());
        QWidget* modal = QApplication::activeModalWidget();
        if (ownTest && (!modal || !modal->isVisible()))
            return;
        timer->stop();
        timer->deleteLater();
        if (!ownTest)
            return;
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

// Chooses `file` in a file dialog the way a user types it. The dialog fills
// its file list in a thread of its own; while the list does not show the file
// yet and the name field has the focus, QFileDialog::selectFile leaves the
// field alone, and the accept that follows would keep the dialog open with
// nothing chosen. The name field then takes the path itself.
inline void chooseFile(QFileDialog* dialog, const QString& file) {
    dialog->selectFile(file);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (name && dialog->selectedFiles().value(0) != file)
        name->setText(file);
}

} // namespace testsupport
