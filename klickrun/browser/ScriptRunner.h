#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWebEngineView>
#include <chrono>
#include <string>

namespace klickrun {

// Runs a bridge program in the view's current page and waits for its answer
// in a local event loop (the window's events keep flowing), for at most
// `timeout`. A page that does not answer in time, a view that is gone and an
// envelope with an error all throw PageError naming what was asked.
class ScriptRunner {
public:
    explicit ScriptRunner(QWebEngineView* view) : view_(view) {}

    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }

    // The envelope's value; `what` says what was asked, for the error.
    QVariant call(const QString& program, quint32 world, const std::string& what) const;
    // The plain answer, without an envelope.
    QVariant answer(const QString& program, quint32 world, const std::string& what) const;

    QWebEnginePage* page() const;

    // The page's process ended: a call that waits ends now and every later
    // call fails at once with PageGoneError(`reason`), until the next load.
    void processEnded(const std::string& reason);
    void processRestarted() { processEnded_.clear(); }

private:
    QPointer<QWebEngineView> view_;
    std::chrono::milliseconds timeout_{5000};
    std::string processEnded_;
    mutable QPointer<QEventLoop> waiting_;
};

} // namespace klickrun
