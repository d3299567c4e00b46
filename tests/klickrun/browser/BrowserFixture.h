#pragma once

#include "klickrun/browser/BrowserPage.h"
#include "klickrun/browser/PageCompletion.h"
#include "klickrun/browser/WebPage.h"
#include "support/StaticSiteServer.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <memory>

// As root the browser runs only without its sandbox; ctest sets this too,
// the constructor function covers running a test binary by hand.
static void disableWebEngineSandbox() {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
Q_CONSTRUCTOR_FUNCTION(disableWebEngineSandbox)

namespace testsupport {

// One browser as the program builds it: the view with the program's page,
// the bridge and the completion watch, over the local test site. Each
// fixture has its own off-the-record profile, so a page left busy by one
// test shares no renderer with the next.
struct BrowserFixture {
    static constexpr int kLoadWaitMs = 15000;

    StaticSiteServer site{QUELLMAR_TEST_DATA_DIR "/klickrun-site"};
    std::unique_ptr<QWebEngineProfile> profile = std::make_unique<QWebEngineProfile>();
    std::unique_ptr<QWebEngineView> view = std::make_unique<QWebEngineView>();
    // The bridge installs its page-activity monitor on the view's page, so
    // the page is set before the bridge is made.
    klickrun::BrowserPage* page = shownPage();
    klickrun::WebPage web{view.get()};
    klickrun::PageCompletion completion{page};

    BrowserFixture() {
        web.setNavigationProbe([this] { return completion.isWatching(); });
        view->resize(800, 600);
        view->show();
    }
    ~BrowserFixture() {
        // The page goes before its profile.
        view.reset();
    }

    klickrun::BrowserPage* shownPage() {
        auto* shown = new klickrun::BrowserPage(profile.get(), view.get());
        view->setPage(shown);
        return shown;
    }

    // Loads a file of the site and waits for the main frame's load.
    bool load(const QString& path) {
        QSignalSpy finished(page, &QWebEnginePage::loadFinished);
        page->load(QUrl(site.url(path)));
        return finished.wait(kLoadWaitMs) && finished.front().front().toBool();
    }

    // Runs a check in the page's own world and returns its answer.
    QVariant evaluate(const QString& code) {
        QVariant result;
        bool arrived = false;
        QEventLoop loop;
        page->runJavaScript(code, [&](const QVariant& value) {
            result = value;
            arrived = true;
            loop.quit();
        });
        if (!arrived) {
            QTimer::singleShot(kLoadWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return result;
    }

    // The lines the page's handlers wrote, exactly as written.
    QString log() {
        return evaluate("Array.prototype.map.call(document.getElementById('log').children, "
                        "function (line) { return line.textContent; }).join('\\n')")
            .toString();
    }

    int indexOf(const std::string& frame, const QString& selector) {
        return evaluate(QString("Array.prototype.indexOf.call(%1.getElementsByTagName('*'), "
                                "%1.querySelector('%2'))")
                            .arg(frame.empty() ? QString("document")
                                               : QString("window.frames['%1'].document")
                                                     .arg(QString::fromStdString(frame)),
                                 selector))
            .toInt();
    }
};

} // namespace testsupport
