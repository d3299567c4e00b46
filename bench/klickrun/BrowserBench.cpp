#include "BenchBrowser.h"
#include "klickrun/app/DryRunHost.h"
#include "klickrun/script/Interpreter.h"
#include "klickrun/script/ScriptFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What one page command costs in the real browser: a 200-line script of
// FORM:, INDEX: and search commands runs through the interpreter against the
// login page of the local test site. The ticks follow each other without the
// tick interval, so the time is the commands' own: each asks the page for its
// domain and then carries out its request, every request a round trip into
// the page's isolated world.

namespace {

using klickrun::Interpreter;
using klickrun::TickResult;

constexpr std::size_t kScriptLines = 200;

// In the login page's document, element 8 is the user field and 10 the
// password field. Every line that runs is a page command: the branch lines
// of SUCHE: are page commands too, and the searches read the balance line.
const std::vector<std::string> kBlock = {
    "FORM:0,user,abc",
    "INDEX:INDEX,8,xyz",
    "SUCHE:Kontostand",
    "FORM:login,password,geheim",
    "FORM:login,user,nicht gefunden",
    "SUCHEZAHL1:Kontostand",
    "<b>",
    "</b>",
    "FORM:loginForm,user,Max",
    "SUCHE:Abmelden",
    "INDEX:INDEX,8,gefunden",
    "INDEX:INDEX,10,geheim",
    "SUCHETEXT1:Kontostand",
    "<b>",
    "</b>",
    "FORM:0,password,1234",
    "SUCHEZAHL2:Kontostand",
    "<b>",
    "</b>",
    "INDEX:INDEX,8,Moritz",
};

std::vector<std::string> pageCommandScript() {
    std::vector<std::string> lines;
    while (lines.size() < kScriptLines)
        lines.insert(lines.end(), kBlock.begin(), kBlock.end());
    lines.resize(kScriptLines);
    return lines;
}

// The login page gets the welcome page's balance line, so the searches
// find what a script reads after logging in.
bool openLoginPageWithBalance(BenchBrowser& browser) {
    if (!browser.load("login.html"))
        return false;
    browser.web().execScript("document.body.insertAdjacentHTML('beforeend', "
                             "'<p>Kontostand: <b>1.234,56</b> EUR</p>')",
                             "javascript");
    return browser.web().bodyInnerHtml().find("Kontostand") != std::string::npos;
}

BenchBrowser* browser = nullptr;

// The values the searches read, so a run that missed the page does not pass for fast.
bool readTheBalance(Interpreter& engine, const klickrun::DryRunHost& others) {
    const klickrun::ScriptVariables& v = engine.variables();
    return v.ZAHL1 == 1234.56 && v.ZAHL2 == 1234.56 && v.TEXT1 == "1.234,56" &&
           others.statusText.rfind("Fehler", 0) != 0;
}

// The number of page commands the run carried out; nothing when a tick
// did not carry one out (a failed command stops the run on its line).
std::optional<std::int64_t> runToTheEnd(Interpreter& engine) {
    std::int64_t commands = 0;
    for (TickResult result = engine.Timer1Timer(); result != TickResult::Ended;
         result = engine.Timer1Timer()) {
        if (result != TickResult::Executed)
            return std::nullopt;
        ++commands;
    }
    return commands;
}

void BM_PageCommandsInTheBrowser(benchmark::State& state) {
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / "klickrun_bench_page_commands.qks";
    klickrun::ScriptFile::write(script, pageCommandScript());
    // Screen, dialogs, clock, publisher and window are the dry-run stand-ins.
    klickrun::DryRunHost others;
    const klickrun::Host host{browser->web(), others, others, others, others, others};
    std::int64_t commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Interpreter engine(host, klickrun::EngineSettings{',', {}});
        engine.startFromCommandLine(script);
        state.ResumeTiming();
        const std::optional<std::int64_t> run = runToTheEnd(engine);
        if (!run) {
            state.SkipWithError(("stuck at " + engine.Scriptzeilen().front()).c_str());
            return;
        }
        if (!readTheBalance(engine, others)) {
            state.SkipWithError(("a page command failed: " + others.statusText).c_str());
            return;
        }
        commands += *run;
    }
    state.counters["page_commands_per_run"] =
        benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kAvgIterations);
    // Seconds per page command; the console shows it with its SI prefix (e.g. "1.5ms").
    state.counters["per_page_command"] = benchmark::Counter(
        static_cast<double>(commands), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove(script);
}
// Wall-clock time: the work happens in the browser's processes, not in this thread.
BENCHMARK(BM_PageCommandsInTheBrowser)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runBrowserBenchmarks(argc, argv, browser, openLoginPageWithBalance,
                                "the login page of the local test site did not load");
}
