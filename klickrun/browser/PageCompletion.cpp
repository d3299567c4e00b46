#include "klickrun/browser/PageCompletion.h"

#include "klickrun/browser/BridgeScripts.h"
#include "klickrun/browser/BrowserPage.h"

#include <QPointer>
#include <QWebEngineScript>

namespace klickrun {

PageCompletion::PageCompletion(BrowserPage* page, QObject* parent) : QObject(parent), page_(page) {
    pollTimer_.setInterval(std::chrono::milliseconds(100));
    boundTimer_.setSingleShot(true);
    connect(&pollTimer_, &QTimer::timeout, this, &PageCompletion::poll);
    connect(&boundTimer_, &QTimer::timeout, this, &PageCompletion::boundPassed);
    connect(page, &BrowserPage::navigationAccepted, this,
            [this](const QUrl& url, bool isMainFrame) { navigationAccepted(url, isMainFrame); });
    connect(page, &BrowserPage::navigationBlocked, this,
            [this](const QUrl&, bool isMainFrame) { navigationBlocked(isMainFrame); });
    connect(page, &QWebEnginePage::urlChanged, this, &PageCompletion::urlChanged);
    connect(page, &QWebEnginePage::loadStarted, this, &PageCompletion::loadStarted);
    connect(page, &QWebEnginePage::loadFinished, this, &PageCompletion::loadFinished);
    connect(page, &QWebEnginePage::loadProgress, this, [this](int percent) {
        // The browser reports a stopped load as done: the bar stays where the stop put it.
        if (stoppedLoad_ && !mainLoading_)
            return;
        loadProgress_ = percent;
        emit loadProgressChanged(percent);
    });
}

void PageCompletion::stopByUser() {
    if (mainLoading_)
        stoppedLoad_ = true;
    page_->triggerAction(QWebEnginePage::Stop);
}

void PageCompletion::setPollInterval(std::chrono::milliseconds interval) {
    pollTimer_.setInterval(interval);
}

void PageCompletion::navigationAccepted(const QUrl& url, bool isMainFrame) {
    if (isMainFrame) {
        blockedLoad_ = false;
        requestedAddress_ = url;
    }
    startWatch();
    // A new document in a frame of another origin cannot be read; that
    // watch ends when the readable documents are complete.
    if (!isMainFrame &&
        url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment) ==
            page_->url().adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment))
        expectFreshDocument_ = true;
}

// A blocked page stays away: a paused run waits for the next page. A
// blocked frame (an advertisement inside the page) must not hold the run up
// for good: the page is complete when its other documents are.
void PageCompletion::navigationBlocked(bool isMainFrame) {
    if (isMainFrame)
        blockedLoad_ = true;
    else
        startWatch();
}

// The address changed without a load: a jump within the document. An
// address that differs in more than its fragment is a load that was
// cancelled (a blocked address), which brings no document to wait for.
void PageCompletion::urlChanged(const QUrl& url) {
    const bool jump = url.adjusted(QUrl::RemoveFragment) == shownUrl_.adjusted(QUrl::RemoveFragment);
    shownUrl_ = url;
    if (!mainLoading_ && jump)
        startWatch();
}

void PageCompletion::loadStarted() {
    mainLoading_ = true;
    stoppedLoad_ = false;
    startWatch();
}

// A finished main-frame load is a complete page even when nobody watched
// for it (a reload started by the page itself).
void PageCompletion::loadFinished(bool ok) {
    mainLoading_ = false;
    if (!ok && blockedLoad_) {
        // The end of a load the navigation filter cancelled: no page came,
        // and no page failed; a paused run waits for the next one.
        blockedLoad_ = false;
        finish();
        return;
    }
    finish();
    if (!ok && stoppedLoad_) {
        loadProgress_ = 0;
        emit loadProgressChanged(0);
        emit stoppedByUser();
        return;
    }
    stoppedLoad_ = false;
    if (ok)
        emit complete();
    else
        emit navigationFailed();
}

void PageCompletion::startWatch() {
    if (watching_)
        return;
    watching_ = true;
    expectFreshDocument_ = false;
    stamped_ = false;
    ++watchNumber_;
    sinceStart_.start();
    if (bound_.count() > 0)
        boundTimer_.start(bound_);
    pollTimer_.start();
    // Stamps the documents before the new one can arrive.
    poll();
}

void PageCompletion::finish() {
    watching_ = false;
    pollTimer_.stop();
    boundTimer_.stop();
}

void PageCompletion::poll() {
    if (pollPending_ || !watching_ || mainLoading_)
        return;
    pollPending_ = true;
    const bool stamp = !stamped_;
    stamped_ = true;
    QPointer<PageCompletion> self(this);
    const int watch = watchNumber_;
    page_->runJavaScript(bridge_scripts::completionPoll(QString("watch%1").arg(watch), stamp),
                         QWebEngineScript::ApplicationWorld,
                         [self, watch, stamp](const QVariant& answer) {
                             if (!self)
                                 return;
                             self->pollPending_ = false;
                             if (!stamp && watch == self->watchNumber_)
                                 self->pollAnswered(answer);
                         });
}

void PageCompletion::pollAnswered(const QVariant& answer) {
    if (!watching_ || mainLoading_)
        return;
    const QVariantMap state = answer.toMap();
    const bool settled = !expectFreshDocument_ && state.value("allComplete").toBool() &&
                         sinceStart_.elapsed() >= grace_.count();
    if (state.value("fresh").toBool() || settled) {
        finish();
        emit complete();
    }
}

void PageCompletion::boundPassed() {
    if (!watching_)
        return;
    finish();
    emit timedOut();
}

} // namespace klickrun
