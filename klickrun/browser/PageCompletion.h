#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>

namespace klickrun {

class BrowserPage;

// Says when the document a navigation leads to is complete, in whichever
// frame it happens. The browser reports the end of a load only for the main
// frame; a form sent inside a frame and a same-document jump ("#") end
// without any report. So after every accepted navigation (and every change
// of the address without a load) the documents are watched from an isolated
// world: each watch stamps the documents it finds, and a document without
// the stamp that is complete is the new one. Where no new document can be
// seen (a jump within the page, a frame of another origin) the watch ends
// when every readable document is complete and no main-frame load runs,
// after a short grace. A watch ends at the latest after the bound.
class PageCompletion : public QObject {
    Q_OBJECT
public:
    explicit PageCompletion(BrowserPage* page, QObject* parent = nullptr);

    // Zero: no bound, the watch lasts until the document is complete or failed.
    void setBound(std::chrono::milliseconds bound) { bound_ = bound; }
    std::chrono::milliseconds bound() const { return bound_; }
    // The address the main frame was last sent to, for messages about its load.
    QUrl requestedAddress() const { return requestedAddress_; }
    void setPollInterval(std::chrono::milliseconds interval);
    bool isWatching() const { return watching_; }
    // 0..100, as the browser reports the main frame's load.
    int loadProgress() const { return loadProgress_; }
    // The user stops the page's load (the Stop button).
    void stopByUser();

signals:
    void complete();
    // The main frame's load failed (an address that does not resolve, a refused connection).
    void navigationFailed();
    // The bound passed before the document was complete.
    void timedOut();
    // The user stopped the main frame's load; the progress is back at 0.
    void stoppedByUser();
    void loadProgressChanged(int percent);

private:
    void navigationAccepted(const QUrl& url, bool isMainFrame);
    void navigationBlocked(bool isMainFrame);
    void urlChanged(const QUrl& url);
    void loadStarted();
    void loadFinished(bool ok);
    void startWatch();
    void finish();
    void poll();
    void pollAnswered(const QVariant& answer);
    void boundPassed();

    BrowserPage* page_;
    std::chrono::milliseconds bound_{120000};
    QUrl requestedAddress_;
    std::chrono::milliseconds grace_{300};
    QTimer pollTimer_;
    QTimer boundTimer_;
    QElapsedTimer sinceStart_;
    bool watching_ = false;
    bool mainLoading_ = false;
    // The filter cancelled the last main-frame navigation.
    bool blockedLoad_ = false;
    // The user stopped the main-frame load under way.
    bool stoppedLoad_ = false;
    QUrl shownUrl_;
    // A frame of the page's own origin is navigating: its new document will show.
    bool expectFreshDocument_ = false;
    bool pollPending_ = false;
    bool stamped_ = false;
    int watchNumber_ = 0;
    int loadProgress_ = 0;
};

} // namespace klickrun
