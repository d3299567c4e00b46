#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace testsupport {

// How long a modal window may stay open after a test answered it. A window
// that outlives its answer would hold the exec() waiting for it, and with it
// the whole test, until ctest's time-out minutes later.
inline constexpr std::chrono::milliseconds kModalBound{5000};

// "QFileDialog "Ziehungen aus Datei importieren"": the window's class and caption.
inline QString describeWindow(const QWidget* window) {
    if (!window)
        return "no window";
    return QString("%1 \"%2\"").arg(window->metaObject()->className(), window->windowTitle());
}

// Closes `window` as a user would who gives up: a dialog is rejected, so that
// the exec() waiting for it returns.
inline void closeWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

// Fails the running test when `window` is still open `bound` after now, naming
// `what` the test waited for, and closes it. Nothing happens once it closed or
// once its test ended.
inline void failIfStillOpen(QWidget* window, const QString& what,
                            std::chrono::milliseconds bound = kModalBound) {
    const QPointer<QWidget> shown = window;
    const QByteArray owner = QTest::currentTestFunction();
    QTimer::singleShot(bound, [shown, what, owner, bound] {
        if (!shown || !shown->isVisible() || owner != QByteArray(QTest::currentTestFunction()))
            return;
        const QString message = QString("%1: %2 still open %3 ms after its answer")
                                    .arg(what, describeWindow(shown))
                                    .arg(bound.count());
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        // A window it opened over itself (a warning of the file dialog) goes first.
        for (int above = 0; above < 10; ++above) {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || top == shown)
                break;
            closeWindow(top);
        }
        closeWindow(shown);
    });
}

// Hands the next modal window to `handle` as soon as it is shown, so a test
// can drive a dialog that the code under test runs with exec(). `what` names
// the window the test expects, for the message when it goes wrong.
//
// A handler that fails (a QVERIFY on a window it did not expect) would leave
// that window open, and the exec() waiting for it would hold the test until
// ctest ends the whole run minutes later; the window is closed then, so the
// test fails at once with the handler's message. A window the handler left
// open fails the test within kModalBound.
//
// A handler belongs to the test function that set it: one whose window never
// came goes away with its test instead of taking a later test's window.
inline void whenModal(const QString& what, std::function<void(QWidget*)> handle) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    const QByteArray owner = QTest::currentTestFunction();
    QObject::connect(timer, &QTimer::timeout, [timer, owner, what, handle = std::move(handle)] {
        const bool ownTest = owner == QByteArray(QTest::currentTestFunction());
        QWidget* modal = QApplication::activeModalWidget();
        if (ownTest && (!modal || !modal->isVisible()))
            return;
        timer->stop();
        timer->deleteLater();
        if (!ownTest)
            return;
        const QPointer<QWidget> shown = modal;
        // Armed first: the handler may itself wait in a window it opened.
        failIfStillOpen(shown, what);
        handle(modal);
        if (QTest::currentTestFailed() && shown && shown->isVisible())
            closeWindow(shown);
    });
    timer->start();
}

inline void whenModal(std::function<void(QWidget*)> handle) {
    whenModal("the expected modal window", std::move(handle));
}

// Answers every modal window that shows while it runs, as a user at the
// screen would: `answer` gets each showing of a window once. A window that is still open
// kModalBound after its answer fails the test, naming `what`, and is closed.
class ModalAnswerer {
public:
    ModalAnswerer(QString what, std::function<void(QWidget*)> answer)
        : what_(std::move(what)), answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerShownWindow(); });
    }
    void start() {
        answered_.clear();
        timer_.start(10);
    }
    void stop() { timer_.stop(); }

private:
    void answerShownWindow() {
        // A window shown again after it closed is answered again.
        answered_.removeIf(
            [](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || answered_.contains(modal))
            return;
        answered_.append(modal);
        failIfStillOpen(modal, what_);
        // Answered after this tick: answering may open a window of its own (a
        // file dialog warns about a missing file) and wait in it, and a timer
        // does not fire again while its own handler runs.
        const QPointer<QWidget> shown = modal;
        QTimer::singleShot(0, [this, shown] {
            if (shown && shown->isVisible())
                answer_(shown);
        });
    }

    QString what_;
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    QList<QPointer<QWidget>> answered_;
};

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
