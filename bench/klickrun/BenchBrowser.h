#pragma once

#include "klickrun/browser/BrowserPage.h"
#include "klickrun/browser/WebPage.h"
#include "support/StaticSiteServer.h"

#include <QApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <type_traits>

// One browser for a whole benchmark run, built as the program builds it,
// over the local test site on 127.0.0.1.
class BenchBrowser {
public:
    static constexpr int kLoadWaitMs = 15000;

    BenchBrowser() {
        view_.resize(800, 600);
        view_.show();
    }

    // Loads a file of the site and waits for the main frame's load.
    bool load(const QString& path) {
        QEventLoop loop;
        bool loaded = false;
        QObject::connect(page_, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
            loaded = ok;
            loop.quit();
        });
        QTimer::singleShot(kLoadWaitMs, &loop, &QEventLoop::quit);
        page_->load(QUrl(site_.url(path)));
        loop.exec();
        return loaded;
    }

    klickrun::WebPage& web() { return web_; }

private:
    klickrun::BrowserPage* shownPage() {
        auto* shown = new klickrun::BrowserPage(&profile_, &view_);
        view_.setPage(shown);
        return shown;
    }

    testsupport::StaticSiteServer site_{QUELLMAR_TEST_DATA_DIR "/klickrun-site"};
    // Off the record; the view (and with it the page) goes before the profile.
    QWebEngineProfile profile_;
    QWebEngineView view_;
    // The bridge installs its page-activity monitor on the view's page.
    klickrun::BrowserPage* page_ = shownPage();
    klickrun::WebPage web_{&view_};
};

// The main of a browser benchmark: the browser runs offscreen; `prepare`
// opens what the benchmarks need and says whether that worked, else the run
// ends with `failure`. The benchmarks find the browser (a BenchBrowser, or a
// benchmark's own browser set-up) in `shared`.
template <class Browser>
int runBrowserBenchmarks(int argc, char** argv, Browser*& shared,
                         const std::type_identity_t<std::function<bool(Browser&)>>& prepare,
                         const char* failure) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As root the browser runs only without its sandbox.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Browser browser;
    if (!prepare(browser)) {
        std::fprintf(stderr, "%s\n", failure);
        return 1;
    }
    shared = &browser;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared = nullptr;
    return 0;
}
