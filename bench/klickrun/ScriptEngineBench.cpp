/*
 * Times the script interpreter without a browser, against a DryRunHost that holds a prepared page.
 * The tick benchmark writes a 10,000-line script of repeated everyday commands, then runs a fresh
 * Interpreter through it tick by tick in each iteration, moving the host's clock on before every
 * tick. The log benchmark grows a log file to a given size and times appending one data line to it
 * through DataFileCommands and a RunContext. File writing and engine set-up stay outside the timed
 * part.
 */
#include "klickrun/app/DryRunHost.h"
#include "klickrun/script/DataFileCommands.h"
#include "klickrun/script/Interpreter.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using klickrun::DryRunHost;
using klickrun::Interpreter;
using klickrun::TickResult;

constexpr std::size_t kScriptLines = 10'000;

// A block of everyday commands: variables, branches, searches on the page,
// extractions with their marker lines, waits, clicks and page commands.
const std::vector<std::string> kBlock = {
    "SETZAHL1=[ZAHL1]+1",
    "SETTEXT1=Runde [ZAHL1]",
    "SETZAHL2=5000",
    "BEDINGUNG:<",
    "SETTEXT2=kleiner",
    "SETTEXT2=groesser",
    "SUCHE:Kontostand",
    "MEMOON",
    "READYON",
    "SUCHEZAHL2:Kontostand",
    "<b>",
    "</b>",
    "SUCHETEXT1:Kunde",
    "<i>",
    "</i>",
    "WARTEZEIT:2",
    "0;-1;-1",
    "0;10;[ZAHL1]/100",
    "INDEX:INDEX,3,CLICK",
    "EXECFUNC:void(0),javascript",
    "FRAME:main",
    "BEDINGUNGTEXT:=",
    "KEINABBRUCH",
    "MAUSABBRUCH",
};

std::vector<std::string> mixedScript() {
    std::vector<std::string> lines;
    // The inner check stops partway through a block: at 24 lines a block, 416 whole blocks make
    // 9,984 lines and the last 16 come from the block's start, ending on WARTEZEIT:2.
    while (lines.size() < kScriptLines)
        for (const std::string& line : kBlock)
            if (lines.size() < kScriptLines)
                lines.push_back(line);
    return lines;
}

// About 20 KB of page with the searched fragments in the middle.
std::string page() {
    std::string html = "<html><body>";
    for (int i = 0; i < 150; ++i)
        html +=
            "<div class=\"zeile\"><a href=\"/seite" + std::to_string(i) + "\">Eintrag</a></div>";
    // The fragments SUCHEZAHL2 and SUCHETEXT1 read: the balance between <b> and </b>, the customer
    // between <i> and </i>, with 150 rows on either side.
    html += "<p>Kunde: <i>\"Max\"</i></p><p>Kontostand: <b>1.234,56</b> EUR</p>";
    for (int i = 0; i < 150; ++i)
        html += "<div class=\"zeile\"><a href=\"/mehr" + std::to_string(i) + "\">Eintrag</a></div>";
    return html + "</body></html>";
}

void BM_TicksOfAMixedScript(benchmark::State& state) {
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / "klickrun_bench_mixed.qks";
    klickrun::ScriptFile::write(script, mixedScript());
    DryRunHost host(page());
    std::int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host.log.clear();
        // Built untimed in every iteration, so each timed run starts from the script's first line.
        Interpreter engine(host.host(), klickrun::EngineSettings{',', {}});
        engine.startFromCommandLine(script);
        state.ResumeTiming();
        // Starting from Executed forces the first tick; ++ticks runs after each body, so the tick
        // that returns Ended is counted too.
        for (TickResult result = TickResult::Executed; result != TickResult::Ended; ++ticks) {
            // The host's clock advances by the interval the engine asks for, so the time between
            // ticks passes without real waiting.
            host.advance(std::chrono::milliseconds(engine.timer().intervalMs));
            result = engine.Timer1Timer();
            if (result == TickResult::NotConsumed || result == TickResult::Stopped) {
                state.SkipWithError(("stuck at " + engine.Scriptzeilen().front()).c_str());
                return;
            }
        }
    }
    // ticks sums all iterations; with kIsRate the library divides it by the measured time.
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks));
    state.counters["ticks_per_second"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    std::filesystem::remove(script);
}
BENCHMARK(BM_TicksOfAMixedScript)->Unit(benchmark::kMillisecond);

// A log of state.range(0) MB in the ANSI code page; state.range(1) = 1 adds
// a line with an umlaut, for which the whole log is read to tell its encoding.
void BM_AddDatenZeileToALargeLog(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path log = folder / "klickrun_bench_log.txt";
    {
        const std::string line = "17.05.2024 12:00:00;Kontostand;1.234,56;Max Mustermann\r\n";
        std::ofstream out(log, std::ios::binary | std::ios::trunc);
        // MB to bytes: 50 << 20 is 52,428,800; whole lines are written until the count reaches
        // that, so the file may end just past it.
        for (std::int64_t size = 0; size < state.range(0) << 20; size += line.size())
            out << line;
    }
    DryRunHost host;
    klickrun::RunContext run(host.host(), klickrun::EngineSettings{',', folder});
    const std::string command = "ADDDATENZEILE:klickrun_bench_log.txt;" +
                                std::string(state.range(1) ? "Grüße" : "Gruesse") + ";[ZAHL1]";
    for (auto _ : state)
        klickrun::DataFileCommands::ADDDATENZEILE(run, command);
    std::filesystem::remove(log);
}
BENCHMARK(BM_AddDatenZeileToALargeLog)
    ->Args({50, 0})
    ->Args({50, 1})
    ->ArgNames({"MB", "umlaut"})
    ->Unit(benchmark::kMillisecond);

} // namespace
