// The import of the operator's four history files (2,797 draws) into an
// empty program folder: the draws alone, as the import stored them before it
// kept the payouts, and the whole import with the payouts of every rank.
#include "numora/draws/DrawFile.h"
#include "numora/draws/DrawImport.h"
#include "numora/draws/OperatorHistoryImport.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::vector<std::filesystem::path> historyFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* name :
         {"nouveau_loto.csv", "loto2017.csv", "loto_201902.csv", "loto_201911.csv"})
        files.push_back(std::filesystem::path(QUELLMAR_FDJ_DIR) / name);
    return files;
}

// Each run starts from an empty folder; making it is not timed.
template <class Import> void timeImport(benchmark::State& state, Import&& import) {
    const std::vector<std::filesystem::path> files = historyFiles();
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<testsupport::TempFolder>();
        const numora::DrawFile drawFile(folder->path());
        state.ResumeTiming();
        import(drawFile, files);
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}

void drawsOnly(benchmark::State& state) {
    timeImport(state, [](const numora::DrawFile& drawFile, const auto& files) {
        for (const std::filesystem::path& file : files)
            numora::OperatorHistoryImport::merge(drawFile,
                                                 numora::OperatorHistoryImport::parseFile(file));
    });
}

void withPayouts(benchmark::State& state) {
    timeImport(state, [](const numora::DrawFile& drawFile, const auto& files) {
        const numora::DrawImport::Summary summary = numora::DrawImport::run(drawFile, files);
        benchmark::DoNotOptimize(summary.payoutsStored());
    });
}

BENCHMARK(drawsOnly)->Name("import/four-files-draws-only")->Unit(benchmark::kMillisecond);
BENCHMARK(withPayouts)->Name("import/four-files-with-payouts")->Unit(benchmark::kMillisecond);

} // namespace
