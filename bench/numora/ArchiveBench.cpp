// The update from the operator's archives over a server on 127.0.0.1: the
// first start (four archives into an empty folder, 2,797 draws with their
// payouts), and an update of the current era that brings three new draws,
// beside the plain import of the same file into the same folder.
#include "numora/draws/ArchiveUpdate.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/DrawImport.h"
#include "platform/http/QtHttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/OperatorArchives.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <fstream>
#include <map>
#include <memory>

namespace {

using testsupport::LocalHttpServer;

// Built once per process: the zipped archives the loopback server hands out, the full current-era
// CSV for the plain import, and a folder already holding the history minus its newest three draws.
struct Site {
    std::unique_ptr<testsupport::TempFolder> scratch = std::make_unique<testsupport::TempFolder>();
    // Keyed by request path, "/era0" upward in archive order; the server answers 404 for any other
    // path.
    std::map<QByteArray, QByteArray> zips;
    std::unique_ptr<LocalHttpServer> server;
    std::filesystem::path currentCsv;
    // A folder holding the history without the newest three draws.
    std::unique_ptr<testsupport::TempFolder> older = std::make_unique<testsupport::TempFolder>();

    Site() {
        const auto archives = testsupport::operatorArchives();
        for (std::size_t era = 0; era < archives.size(); ++era)
            zips["/era" + QByteArray::number(qulonglong(era))] =
                QByteArray::fromStdString(archives[era].zip(scratch->path()));
        // Era 0 is the current era: its full CSV is the file the plain import reads.
        currentCsv = scratch->path() / archives[0].member;
        std::ofstream(currentCsv, std::ios::binary) << archives[0].csv();
        // The handler captures this, so it relies on the Site staying where it is, as the static
        // instance in site() does.
        server = std::make_unique<LocalHttpServer>([this](const LocalHttpServer::Request& r) {
            const auto it = zips.find(r.target);
            return it == zips.end() ? LocalHttpServer::answer(404, "Not Found", "")
                                    : LocalHttpServer::answer(200, "OK", it->second);
        });
        // Erasing elements 1 to 3 of era 0's lines keeps element 0 and drops three draws, leaving
        // the 2,794 of the older folder that the update and the import must each bring back to
        // 2,797.
        auto withoutNewest = archives;
        withoutNewest[0].lines.erase(withoutNewest[0].lines.begin() + 1,
                                     withoutNewest[0].lines.begin() + 4);
        std::vector<std::filesystem::path> files;
        for (const auto& archive : withoutNewest) {
            files.push_back(scratch->path() / ("older-" + archive.member));
            std::ofstream(files.back(), std::ios::binary) << archive.csv();
        }
        // This import runs once, when the Site is built.
        numora::DrawImport::run(numora::DrawFile(older->path()), files);
    }
    numora::DrawArchiveAddresses::Addresses addresses() const {
        numora::DrawArchiveAddresses::Addresses result;
        // One address per slot of the fixed-size Addresses, slot n pointing at "/era" plus n on
        // the server.
        for (std::size_t era = 0; era < result.size(); ++era)
            result[era] = server->address().toStdString() + "/era" + std::to_string(era);
        return result;
    }
    // A fresh copy of the folder with 2,794 draws and their payouts.
    std::unique_ptr<testsupport::TempFolder> olderCopy() const {
        auto copy = std::make_unique<testsupport::TempFolder>();
        // Copies the folder's top level only; directory_iterator does not descend.
        for (const auto& entry : std::filesystem::directory_iterator(older->path()))
            std::filesystem::copy_file(entry.path(), copy->path() / entry.path().filename());
        return copy;
    }
};

// Built on the first call and kept until the program exits, so every benchmark and iteration
// shares the same server and folders.
Site& site() {
    static Site instance;
    return instance;
}

// 22.08.2026: three days after the newest draw of the history.
constexpr int kToday = 46256;

// Each run gets its folder untimed.
template <class Prepare, class Run>
void timeRuns(benchmark::State& state, Prepare&& prepare, Run&& run) {
    for (auto _ : state) {
        // Both making and removing the folder happen while timing is paused, so only the run
        // itself is measured.
        state.PauseTiming();
        std::unique_ptr<testsupport::TempFolder> folder = prepare();
        state.ResumeTiming();
        run(numora::DrawFile(folder->path()));
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}

// A count other than the expected one marks the benchmark as failed rather than reporting its
// time.
void checkStored(benchmark::State& state, std::size_t stored, std::size_t expected) {
    if (stored != expected)
        state.SkipWithError("the archives did not give the draws expected");
}

void firstStart(benchmark::State& state) {
    // One client per benchmark, reused by all its iterations.
    quellmar::QtHttpClient http;
    timeRuns(
        state, [] { return std::make_unique<testsupport::TempFolder>(); },
        [&](const numora::DrawFile& drawFile) {
            numora::ArchiveUpdate update(drawFile, http, site().addresses());
            // An empty folder takes every draw of the four archives: 2,797.
            checkStored(state, update.run(kToday).drawsStored(), 2797);
        });
}

void updateThreeNewDraws(benchmark::State& state) {
    quellmar::QtHttpClient http;
    timeRuns(
        state, [] { return site().olderCopy(); },
        [&](const numora::DrawFile& drawFile) {
            numora::ArchiveUpdate update(drawFile, http, site().addresses());
            // The copy lacks exactly the three draws removed in Site, so the update must store 3.
            checkStored(state, update.run(kToday).drawsStored(), 3);
        });
}

void importOfTheSameFile(benchmark::State& state) {
    timeRuns(
        state, [] { return site().olderCopy(); },
        [&](const numora::DrawFile& drawFile) {
            // The same three draws by plain import of the full current-era file, with no HTTP.
            checkStored(state, numora::DrawImport::run(drawFile, {site().currentCsv}).added(), 3);
        });
}

BENCHMARK(firstStart)->Name("archive/first-start-four-archives")->Unit(benchmark::kMillisecond);
BENCHMARK(updateThreeNewDraws)
    ->Name("archive/update-current-era-three-new-draws")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(importOfTheSameFile)
    ->Name("import/current-era-file-three-new-draws")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The HTTP client and the loopback server run in this thread's event loop.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
