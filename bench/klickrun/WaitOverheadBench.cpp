#include "BenchBrowser.h"
#include "klickrun/app/DryRunHost.h"
#include "klickrun/app/SteadyClock.h"
#include "klickrun/browser/BrowserPage.h"
#include "klickrun/browser/RunDriver.h"
#include "klickrun/script/ScriptFile.h"
#include "support/StaticSiteServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// What the waits cost on a page that does not change, and on pages that
// keep busy after load (see twelveFormLines): a 200-line script of
// page commands runs through the program's run driver (real ticks at
// TIMERTEMPO:0, the real clock) once with the waits off and once with the
// program's bounds. The difference should stay within the quiet interval
// (300 ms, paid once after the page loads) plus 50 ms; compare the two
// times of one run.

namespace {

constexpr std::size_t kScriptLines = 200;
constexpr int kRunBoundMs = 120000;

// Every line runs on the page: the branch lines of SUCHE: are page commands too.
const std::vector<std::string> kBlock = {
    "FORM:0,user,abc",        "INDEX:INDEX,8,xyz",   "SUCHE:Anmeldung",
    "FORM:login,user,x",      "FORM:login,user,y",   "SUCHETEXT1:Anmeldung",
    "<",                      ">",                   "FORM:loginForm,user,Max",
    "INDEX:INDEX,10,geheim",
};

std::vector<std::string> script(const QString& page, const std::string& bounds) {
    std::vector<std::string> lines{"TIMERTEMPO:0"};
    if (!bounds.empty())
        lines.push_back("WARTEGRENZE:" + bounds);
    lines.push_back(page.toStdString());
    while (lines.size() < kScriptLines)
        lines.insert(lines.end(), kBlock.begin(), kBlock.end());
    lines.resize(kScriptLines);
    return lines;
}

class Runner {
public:
    Runner() {
        page_ = new klickrun::BrowserPage(&profile_, &view_);
        view_.setPage(page_);
        view_.resize(800, 600);
        view_.show();
        klickrun::EngineSettings engine;
        engine.waits = klickrun::WaitBounds::programDefaults();
        driver_ = std::make_unique<klickrun::RunDriver>(klickrun::RunDriver::Parts{
            &view_, page_, others_, others_, clock_, others_, others_, engine, nullptr});
    }

    // Milliseconds the script took, or a negative number when it did not end.
    double run(const std::string& bounds) {
        return run(script(site_.url("login.html"), bounds));
    }

    double run(const std::vector<std::string>& lines) {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / "klickrun_wait_overhead.qks";
        klickrun::ScriptFile::write(file, lines);
        QEventLoop loop;
        bool ended = false;
        QObject::connect(driver_.get(), &klickrun::RunDriver::tickDone, &loop,
                         [&](klickrun::TickResult result) {
                             if (result == klickrun::TickResult::Ended) {
                                 ended = true;
                                 loop.quit();
                             } else if (result == klickrun::TickResult::Stopped ||
                                        result == klickrun::TickResult::Failed) {
                                 loop.quit();
                             }
                         });
        QTimer::singleShot(kRunBoundMs, &loop, &QEventLoop::quit);
        QElapsedTimer elapsed;
        elapsed.start();
        driver_->interpreter().startFromScheduler(file);
        driver_->armTimer();
        loop.exec();
        QObject::disconnect(driver_.get(), nullptr, &loop, nullptr);
        if (!ended) {
            const auto& lines = driver_->interpreter().Scriptzeilen();
            std::fprintf(stderr, "stopped at \"%s\": %s | %s\n",
                         lines.empty() ? "" : lines.front().c_str(), others_.statusText.c_str(),
                         others_.log.empty() ? "" : others_.log.back().c_str());
        }
        return ended ? static_cast<double>(elapsed.elapsed()) : -1.0;
    }

    QString url(const QString& path) const { return site_.url(path); }

private:
    testsupport::StaticSiteServer site_{QUELLMAR_TEST_DATA_DIR "/klickrun-site"};
    QWebEngineProfile profile_;
    QWebEngineView view_;
    klickrun::BrowserPage* page_ = nullptr;
    klickrun::DryRunHost others_;
    klickrun::SteadyClock clock_;
    std::unique_ptr<klickrun::RunDriver> driver_;
};

Runner* runner = nullptr;

void runScript(benchmark::State& state, const std::string& bounds) {
    for (auto _ : state) {
        const double ms = runner->run(bounds);
        if (ms < 0) {
            state.SkipWithError("the script did not run to its end");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["lines"] = kScriptLines;
}

void BM_ScriptWithWaitsOff(benchmark::State& state) {
    runScript(state, "0;0;0");
}
void BM_ScriptWithSettleWaitOnly(benchmark::State& state) {
    runScript(state, "10;0;120");
}
void BM_ScriptWithElementWaitOnly(benchmark::State& state) {
    runScript(state, "0;10;120");
}
void BM_ScriptWithWaits(benchmark::State& state) {
    runScript(state, "");
}

// A form of twelve fields filled at the program's tick interval (100 ms)
// and bounds, from its address on, on a page that keeps busy after load:
// ?busy=fetch holds a request open for ever (a long-poll), ?busy=ticker
// changes the page every 200 ms, ?busy=sse is a stream that rewrites one of
// twelve cells every 100 ms, ?busy=poll a chain of requests every 0.6 s.
// Each should cost at most 1.5 times the same page standing still (no ?busy).
void twelveFormLines(benchmark::State& state, const QString& busy) {
    std::vector<std::string> lines{
        "TIMERTEMPO:100",
        runner->url("busy-form.html" + (busy.isEmpty() ? QString() : "?busy=" + busy))
            .toStdString()};
    for (int field = 1; field <= 12; ++field)
        lines.push_back("FORM:konto,f" + std::to_string(field) + "," + std::to_string(field));
    for (auto _ : state) {
        const double ms = runner->run(lines);
        if (ms < 0) {
            state.SkipWithError("the twelve lines did not run to their end");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_TwelveFormLinesStaticPage(benchmark::State& state) {
    twelveFormLines(state, "");
}
void BM_TwelveFormLinesLongPoll(benchmark::State& state) {
    twelveFormLines(state, "fetch");
}
void BM_TwelveFormLinesTicker200ms(benchmark::State& state) {
    twelveFormLines(state, "ticker");
}
void BM_TwelveFormLinesStreamOverTwelveCells(benchmark::State& state) {
    twelveFormLines(state, "sse");
}
void BM_TwelveFormLinesPollChain(benchmark::State& state) {
    twelveFormLines(state, "poll");
}

BENCHMARK(BM_TwelveFormLinesStaticPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TwelveFormLinesLongPoll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TwelveFormLinesTicker200ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TwelveFormLinesStreamOverTwelveCells)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TwelveFormLinesPollChain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK(BM_ScriptWithWaitsOff)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScriptWithSettleWaitOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScriptWithElementWaitOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScriptWithWaits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    // The first run starts the page's process and fills the caches: it counts for neither side.
    return runBrowserBenchmarks(
        argc, argv, runner, [](Runner& warmUp) { return warmUp.run("0;0;0") >= 0; },
        "the 200-line script did not run to its end in the browser");
}
