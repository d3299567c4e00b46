#include "klickrun/browser/FileFieldFiller.h"

#include "klickrun/browser/BrowserPage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEngineView>

namespace klickrun {

FileFieldFiller::FileFieldFiller(QWebEngineView* view, BrowserPage* page)
    : view_(view), page_(page) {}

bool FileFieldFiller::fillFocusedField(const QString& file) {
    const QFileInfo info(file);
    if (!page_ || !info.isFile() || !info.isReadable())
        return false;
    page_->answerNextFileChooser(info.absoluteFilePath());
    QEventLoop loop;
    bool answered = false;
    const QMetaObject::Connection done =
        QObject::connect(page_, &BrowserPage::fileChooserAnswered, &loop, [&] {
            answered = true;
            loop.quit();
        });
    QTimer::singleShot(kChooserWait, &loop, &QEventLoop::quit);
    pressSpace();
    if (!answered)
        loop.exec();
    QObject::disconnect(done);
    // A chooser the page opens later belongs to the user again.
    page_->answerNextFileChooser({});
    return answered;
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
