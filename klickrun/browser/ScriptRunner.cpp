/*
 * Runs a program in the view's page and blocks in a local event loop until the callback delivers
 * its answer, the timeout passes, or processEnded() quits the loop. answer() returns the raw
 * value; call() builds on it and unwraps a map envelope, turning an "error" key into PageError.
 * Once a process end is recorded, every call fails at once with PageGoneError until
 * processRestarted() clears the reason.
 */
#include "klickrun/browser/ScriptRunner.h"

#include "klickrun/script/PageGoneError.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <memory>

namespace klickrun {

QWebEnginePage* ScriptRunner::page() const {
    if (!view_ || !view_->page())
        throw PageError("the browser is gone");
    return view_->page();
}

void ScriptRunner::processEnded(const std::string& reason) {
    processEnded_ = reason;
    if (waiting_)
        waiting_->quit();
}

QVariant ScriptRunner::answer(const QString& program, quint32 world,
                              const std::string& what) const {
    if (!processEnded_.empty())
        throw PageGoneError(processEnded_ + ": " + what);
    struct Answer {
        bool arrived = false;
        QVariant value;
        QPointer<QEventLoop> waiting;
    };
    // Shared with the callback: an answer that comes after the time-out
    // must find something alive to write to.
    auto reply = std::make_shared<Answer>();
    page()->runJavaScript(program, world, [reply](const QVariant& value) {
        reply->arrived = true;
        reply->value = value;
        if (reply->waiting)
            reply->waiting->quit();
    });
    if (!reply->arrived) {
        QEventLoop loop;
        reply->waiting = &loop;
        waiting_ = &loop;
        // The timer is owned by the loop and dies with it; an answer that comes later only writes
        // into the shared reply, which outlives this call.
        QTimer::singleShot(timeout_, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The recorded reason tells a loop ended by processEnded() apart from a time-out.
    if (!reply->arrived && !processEnded_.empty())
        throw PageGoneError(processEnded_ + ": " + what);
    if (!reply->arrived)
        throw PageError("the page did not answer within " + std::to_string(timeout_.count()) +
                        " ms: " + what);
    return reply->value;
}

QVariant ScriptRunner::call(const QString& program, quint32 world, const std::string& what) const {
    const QVariant reply = answer(program, world, what);
    if (reply.typeId() != QMetaType::QVariantMap)
        throw PageError("the page gave no answer: " + what);
    const QVariantMap envelope = reply.toMap();
    if (envelope.contains("error"))
        throw PageError(what + ": " + envelope.value("error").toString().toStdString());
    return envelope.value("value");
}

} // namespace klickrun
