// numora-cli check of a full slip of twelve rows against the newest draw of
// the operator's whole history (2,797 draws, payouts stored), without and
// with --second; the option's cost is the ratio of the two in one run.
#include "numora/app/NumoraCli.h"
#include "support/OperatorHistory.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace {

void check(benchmark::State& state) {
    testsupport::TempFolder folder;
    testsupport::importOperatorHistoryWithPayouts(numora::DrawFile(folder.path()));
    std::vector<std::string> args = {"check", "19.08.2026"};
    if (state.range(0) != 0)
        args.push_back("--second");
    for (int row = 0; row < 12; ++row)
        args.push_back(std::to_string(row + 1) + " 19 22 " + std::to_string(row + 30) + " " +
                       std::to_string(row + 36) + " 7");
    std::ostringstream out;
    std::ostringstream err;
    for (auto _ : state) {
        out.str("");
        if (numora::NumoraCli(out, err, folder.path()).run(args) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
}

BENCHMARK(check)
    ->Name("check/twelve-rows")
    ->ArgName("second")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
