#include "klickrun/browser/FileFieldFiller.h"

#include "klickrun/browser/BrowserPage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>

namespace klickrun {

FileFieldFiller::FileFieldFiller(QWebEngineView* view, BrowserPage* page)
    : view_(view), page_(page) {}

// A key sent while the page's input handling is not ready (a page that
// has just been loaded again) may never reach the page. Only a key that was
// lost is pressed again: one that arrived has opened the chooser, or the
// page refused it, and a second one could open a chooser for the user.
bool FileFieldFiller::fillFocusedField(const QString& file, const KeyArrived& keyArrived,
                                       const std::function<bool()>& check) {
    const QFileInfo info(file);
    if (!page_ || !info.isFile() || !info.isReadable())
        return false;
    page_->answerNextFileChooser(info.absoluteFilePath(), check);
    bool answered = false;
    const QMetaObject::Connection done = QObject::connect(page_, &BrowserPage::fileChooserAnswered,
                                                          page_, [&answered] { answered = true; });
    // A refused chooser ends the wait as an answer does, with nothing given.
    const QMetaObject::Connection refusal =
        QObject::connect(page_, &BrowserPage::fileChooserRefused, page_, [this, &answered] {
            refused_ = true;
            answered = true;
        });
    QElapsedTimer waited;
    waited.start();
    bool keyReachedThePage = false;
    while (!answered && waited.elapsed() < kChooserWait.count()) {
        if (!keyReachedThePage)
            pressSpace();
        const std::chrono::milliseconds left(kChooserWait.count() - waited.elapsed());
        waitForAnswer(answered, keyReachedThePage ? left : std::min(kKeyWait, left));
        keyReachedThePage = keyReachedThePage || answered || keyArrived();
    }
    QObject::disconnect(done);
    QObject::disconnect(refusal);
    // A chooser the page opens later belongs to the user again.
    page_->answerNextFileChooser({});
    return answered && !refused_;
}

void FileFieldFiller::waitForAnswer(const bool& answered, std::chrono::milliseconds bound) {
    if (answered)
        return;
    QEventLoop loop;
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    const QMetaObject::Connection done =
        QObject::connect(page_, &BrowserPage::fileChooserAnswered, &loop, &QEventLoop::quit);
    const QMetaObject::Connection refusal =
        QObject::connect(page_, &BrowserPage::fileChooserRefused, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(done);
    QObject::disconnect(refusal);
}

// A key press is a user's action: the browser opens a file chooser only for one.
void FileFieldFiller::pressSpace() {
    QWidget* target = view_->focusProxy() ? view_->focusProxy() : view_;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace klickrun
