#include "klickrun/browser/ClickReceipt.h"

#include "klickrun/browser/BridgeScripts.h"
#include "klickrun/browser/ScriptRunner.h"
#include "klickrun/script/ClickMissedError.h"
#include "klickrun/script/PageGoneError.h"

#include <QEventLoop>
#include <QTimer>
#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace klickrun {

ClickReceipt::ClickReceipt(const ScriptRunner& runner, QWebEnginePage* page) : runner_(runner) {
    connect(page, &QWebEnginePage::loadStarted, this, [this] { ++navigations_; });
    connect(page, &QWebEnginePage::urlChanged, this, [this] { ++navigations_; });
}

void ClickReceipt::expect() {
    navigationsBefore_ = navigations_;
}

void ClickReceipt::awaitArrival(const std::string& target) {
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    std::string hit;
    for (;;) {
        QVariantMap receipt;
        try {
            receipt = runner_
                          .call(bridge_scripts::clickReceipt(), QWebEngineScript::ApplicationWorld,
                                "asking whether the click on " + target + " arrived")
                          .toMap();
        } catch (const PageGoneError&) {
            throw;
        } catch (const PageError&) {
            // The page is held by what the click set off (a dialog of its
            // own): it took the click. Clicking again would do it twice.
            return;
        }
        if (receipt.value("arrived").toBool())
            return;
        // The document the receipt lived in is gone: the click started a
        // navigation before its receipt could be read.
        if (!receipt.value("armed").toBool() && navigations_ != navigationsBefore_)
            return;
        // The one click reached something else: no need to wait on.
        hit = receipt.value("hit").toString().toStdString();
        if (!hit.empty() || std::chrono::steady_clock::now() >= deadline)
            break;
        QEventLoop pause;
        QTimer::singleShot(kPoll, &pause, &QEventLoop::quit);
        pause.exec();
    }
    if (hit.empty())
        throw ClickMissedError("Klick auf " + target + " kam nicht an");
    throw ClickMissedError("Klick auf " + target + " kam bei " + hit + " an");
}

} // namespace klickrun
