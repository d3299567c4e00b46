// A whole calculation with the default parameters over the operator's whole
// history (2,797 draws): the pool, then every attempt with its chance choice
// and rule chain, and the check at the end. The seed and the clock are fixed,
// so every iteration draws the same rows. Five and twelve rows under the
// default limits finish after a few hundred attempts, so the pool and the
// statistics read once per calculation weigh in. With the recent scan asking
// for no pair within the last 128 weeks no row can pass: every one of the
// 50,000 attempts of the budget runs the whole rule chain, both scans
// included, which is what the attempts-per-second counter is about.
#include "numora/generator/RandomGenerator.h"
#include "numora/generator/Tippberechnung.h"
#include "numora/generator/TippberechnungWindow.h"
#include "numora/shell/NumoraSession.h"
#include "support/OperatorHistory.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

class QuietWindow : public numora::TippberechnungWindow {
public:
    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    void processEvents() override {}
    void showStatus(const std::string&) override {}
    void busy(bool) override {}
    void showTippTab() override {}
    void slipChanged() override {}
    void parametersChanged() override {}
    void drawChanged() override {}

private:
    std::string caption_ = "Tipps berechnen";
};

void calculate(benchmark::State& state, int rows, bool mustComplete, bool noRowPasses = false) {
    testsupport::TempFolder folder;
    numora::NumoraSession session(folder.path());
    testsupport::importOperatorHistory(session.drawFile);
    session.display.setPickerDay(numora::DayCount::fromCivil(2026, 8, 19));
    session.parameters.UpDown8.setPosition(rows);
    session.parameters.UpDown7.setPosition(50);
    if (noRowPasses) {
        session.parameters.UpDown17.setPosition(2);
        session.parameters.UpDown18.setPosition(128);
    }
    QuietWindow window;
    std::int64_t attempts = 0;
    for (auto _ : state) {
        numora::RandomGenerator random([tick = 0u]() mutable { return tick += 7919u; }, 20260819u);
        numora::Tippberechnung calculation(session.calculationParts(), window, random);
        const auto outcome = calculation.Label28Click();
        if (mustComplete && outcome != numora::Tippberechnung::Outcome::Calculated) {
            state.SkipWithError("the calculation did not complete its rows");
            break;
        }
        attempts += calculation.Laeufe();
    }
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
    state.counters["attempts/s"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kIsRate);
}

void fiveRows(benchmark::State& state) {
    calculate(state, 5, true);
}

void twelveRows(benchmark::State& state) {
    calculate(state, 12, false);
}

void wholeBudget(benchmark::State& state) {
    calculate(state, 12, false, true);
}

BENCHMARK(fiveRows)->Name("tippberechnung/five-rows")->Unit(benchmark::kMillisecond);
BENCHMARK(twelveRows)->Name("tippberechnung/twelve-rows-budget-50")->Unit(benchmark::kMillisecond);
BENCHMARK(wholeBudget)
    ->Name("tippberechnung/twelve-rows-whole-budget-50000")
    ->Unit(benchmark::kMillisecond);

} // namespace
