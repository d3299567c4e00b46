// The eight draw statistics over the operator's whole history (2,797 draws),
// each one pass over "Numora.dat" as the calculation runs them.
#include "numora/shell/NumoraSession.h"
#include "numora/statistics/StatisticRunner.h"
#include "support/OperatorHistory.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

using numora::StatisticRunner;

// Imported once for all benchmarks; removed at exit.
numora::NumoraSession& historySession() {
    // The folder is constructed before the session, so at exit the session is destroyed first and
    // the folder is removed afterwards.
    static testsupport::TempFolder folder;
    static const std::unique_ptr<numora::NumoraSession> session = [] {
        auto created = std::make_unique<numora::NumoraSession>(folder.path());
        testsupport::importOperatorHistory(created->drawFile);
        // The earliest selectable start and a picker day at the end of 2026 set the range the
        // statistics read for every benchmark that shares this session.
        created->Startdatum = numora::DayCount::kEarliestSelectable;
        created->display.setPickerDay(numora::DayCount::fromCivil(2026, 12, 31));
        return created;
    }();
    return *session;
}

// Each iteration runs one statistic over the shared session; passing the chart's bar data to
// DoNotOptimize keeps the compiler from dropping the run.
void runStatistic(benchmark::State& state, StatisticRunner::Kind kind) {
    numora::NumoraSession& session = historySession();
    for (auto _ : state) {
        StatisticRunner::run(kind, session.statisticsParts());
        benchmark::DoNotOptimize(session.chart.bars().data());
    }
    // Integer division of the file size by the record size gives the number of stored draws, for
    // example 2,797 records give 2,797.
    state.counters["draws"] = static_cast<double>(
        std::filesystem::file_size(session.drawFile.path()) / numora::TZiehung::kSize);
}

// Runs the kinds in index order; the cast relies on kind values matching the order of kNames.
void allEight(benchmark::State& state) {
    numora::NumoraSession& session = historySession();
    for (auto _ : state)
        for (std::size_t i = 0; i < StatisticRunner::kNames.size(); ++i)
            StatisticRunner::run(static_cast<StatisticRunner::Kind>(i), session.statisticsParts());
}

// The lambda runs during static initialisation, so every benchmark is registered before the
// benchmark main starts.
const bool registered = [] {
    for (std::size_t i = 0; i < StatisticRunner::kNames.size(); ++i)
        benchmark::RegisterBenchmark(
            ("statistic/" + std::string(StatisticRunner::kNames[i])).c_str(), runStatistic,
            static_cast<StatisticRunner::Kind>(i))
            ->Unit(benchmark::kMicrosecond);
    // Reported in milliseconds because one iteration runs all eight passes.
    benchmark::RegisterBenchmark("statistic/all-eight", allEight)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
