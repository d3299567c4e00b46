// The two historical analyses over the operator's whole history (2,797 draws
// from 06.10.2008 to 19.08.2026): the parameter back-test with the default
// parameters, five rows and a fixed seed (about 930 weekly calculations), and
// the draw back-test, which compares every draw with all earlier ones. The
// payouts are stored, so both reports count in euros too. Each runs without
// and with the option "2nd tirage" (second:0, second:1), whose cost is the
// ratio of the two in one run.
#include "numora/analysis/AnalysisWindow.h"
#include "numora/analysis/DrawBacktest.h"
#include "numora/analysis/ParameterBacktest.h"
#include "numora/analysis/ReportOpener.h"
#include "numora/analysis/RowPrice.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/shell/NumoraSession.h"
#include "support/OperatorHistory.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// Every question answered with Yes, the seed box with a fixed seed, the row
// price with its preset.
class QuietWindow : public numora::AnalysisWindow {
public:
    bool askYesNo(const std::string&, const std::string&) override { return true; }
    std::optional<std::string> askText(const std::string& caption, const std::string&,
                                       const std::string& preset) override {
        if (caption == numora::RowPrice::kCaption)
            return preset;
        return "20260819";
    }
    void showError(const std::string&) override {}
    void showStatus(int, const std::string&) override {}
    void processEvents() override {}
    void busy(bool) override {}
    void showTippTab() override {}
    void showDrawLines(const std::string&, const std::string&) override {}
    void slipChanged() override {}
    void parametersChanged() override {}
    void drawChanged() override {}
};

class NoOpener : public numora::ReportOpener {
public:
    bool open(const std::filesystem::path&) override { return true; }
};

constexpr int kFirstDraw = 39727; // 06.10.2008

void parameterBacktest(benchmark::State& state) {
    testsupport::TempFolder folder;
    numora::NumoraSession session(folder.path());
    testsupport::importOperatorHistoryWithPayouts(session.drawFile);
    session.AutoPruefung = true;
    session.parameters.UpDown8.setPosition(5);
    session.slip.setPlaysSecondDraw(state.range(0) != 0);
    QuietWindow window;
    NoOpener opener;
    numora::RandomGenerator random([] { return 1u; });
    int rounds = 0;
    for (auto _ : state) {
        session.display.setPickerDay(kFirstDraw);
        numora::ParameterBacktest backtest(session.calculationParts(), session.Programmordner,
                                           window, opener, random);
        if (backtest.BitBtn9Click(numora::DayCount::today()) !=
            numora::ParameterBacktest::Outcome::Reported) {
            state.SkipWithError("the back-test wrote no report");
            break;
        }
        rounds = backtest.result().runden;
    }
    state.counters["rounds"] = rounds;
}

void drawBacktest(benchmark::State& state) {
    testsupport::TempFolder folder;
    numora::NumoraSession session(folder.path());
    testsupport::importOperatorHistoryWithPayouts(session.drawFile);
    session.AutoPruefung = true;
    session.slip.setPlaysSecondDraw(state.range(0) != 0);
    QuietWindow window;
    NoOpener opener;
    for (auto _ : state) {
        session.display.setPickerDay(kFirstDraw);
        numora::DrawBacktest backtest(session.calculationParts(), session.Programmordner, window,
                                      opener);
        if (backtest.BitBtn19Click() != numora::DrawBacktest::Outcome::Reported) {
            state.SkipWithError("the back-test wrote no report");
            break;
        }
    }
}

BENCHMARK(parameterBacktest)
    ->Name("backtest/parameters-whole-history")
    ->ArgName("second")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(drawBacktest)
    ->Name("backtest/draws-whole-history")
    ->ArgName("second")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
