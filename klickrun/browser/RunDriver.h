#pragma once

#include "klickrun/browser/PageCompletion.h"
#include "klickrun/browser/WebPage.h"
#include "klickrun/script/EngineSettings.h"
#include "klickrun/script/Interpreter.h"

#include <QObject>
#include <QTimer>
#include <QWebEnginePage>
#include <filesystem>
#include <functional>
#include <vector>

class QWebEngineView;

namespace klickrun {

class BrowserPage;

// Runs click scripts in a browser: Timer1 drives the interpreter's ticks,
// the browser's events pause and resume a run, a page that does not load
// within the page-load bound or whose process ends stops the run with a
// message. The window and the headless run share it, so both run a script
// the same way.
class RunDriver : public QObject {
    Q_OBJECT
public:
    // What a run talks to besides the browser.
    struct Parts {
        QWebEngineView* view;
        BrowserPage* browserPage;
        Screen& screen;
        Dialogs& dialogs;
        Clock& clock;
        Publisher& publisher;
        Window& window;
        EngineSettings engine;
        // The input device that clicks FORM: and INDEX: targets as the user
        // would; none (a run without one) clicks them from the page's script.
        Screen* pointer;
    };

    explicit RunDriver(const Parts& parts, QObject* parent = nullptr);
    ~RunDriver() override;

    Interpreter& interpreter() { return interpreter_; }
    WebPage& page() { return page_; }
    PageCompletion& completion() { return completion_; }
    bool tickRunning() const { return tickRunning_; }

    // One tick of Timer1; `beforeTick` runs first (the editor hands over its lines).
    void Timer1Timer();
    void setBeforeTick(std::function<void()> beforeTick) { beforeTick_ = std::move(beforeTick); }
    // Arms Timer1 as the interpreter wants it; call after every change of a run.
    void armTimer();
    // A browser event's effect on the interpreter; during a tick it waits
    // for the tick's end, so a tick never runs inside another.
    void afterBrowserEvent(std::function<void()> effect);
    // The program closes: no tick and no browser event reaches the run any more.
    void shutDown();

    // Saves what the view shows as a PNG; false when it could not.
    bool savePicture(const std::filesystem::path& file) const;

signals:
    // After every tick, with what it did.
    void tickDone(klickrun::TickResult result);
    // A navigated document is complete (before the run resumes).
    void pageCompleted();
    // The run ended because the page failed under it; the message says why.
    void runFailed(const QString& message);

private:
    void connectBrowser(BrowserPage* browserPage);
    void guardPassword(BrowserPage* browserPage);
    void onPageComplete();
    void onNavigationFailed(const QString& address);
    void onLoadStoppedByUser(const QString& address);
    void onCompletionTimedOut();
    void onProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
    void failRun(const std::string& reason);

    QWebEngineView* view_;
    Publisher& publisher_;
    WebPage page_;
    PageCompletion completion_;
    Interpreter interpreter_;
    QTimer Timer1_;
    std::function<void()> beforeTick_;
    std::vector<std::function<void()>> deferredEvents_;
    bool tickRunning_ = false;
    bool shutDown_ = false;
};

} // namespace klickrun
