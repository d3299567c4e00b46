// A whole calculation of five rows with the default parameters over the
// operator's whole history (2,797 draws): the pool, then every attempt with
// its chance choice and rule chain, and the check at the end. The seed and
// the clock are fixed, so every iteration draws the same rows.
#include "numora/generator/RandomGenerator.h"
#include "numora/generator/Tippberechnung.h"
#include "numora/generator/TippberechnungWindow.h"
#include "numora/shell/NumoraSession.h"
#include "support/OperatorHistory.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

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

void fiveRows(benchmark::State& state) {
    testsupport::TempFolder folder;
    numora::NumoraSession session(folder.path());
    testsupport::importOperatorHistory(session.drawFile);
    session.display.setPickerDay(numora::DayCount::fromCivil(2026, 8, 19));
    session.parameters.UpDown8.setPosition(5);
    QuietWindow window;
    int attempts = 0;
    for (auto _ : state) {
        numora::RandomGenerator random([tick = 0u]() mutable { return tick += 7919u; }, 20260819u);
        numora::Tippberechnung calculation(session, window, random);
        if (calculation.Label28Click() != numora::Tippberechnung::Outcome::Calculated) {
            state.SkipWithError("the calculation did not complete its rows");
            break;
        }
        attempts = calculation.Laeufe();
    }
    state.counters["attempts"] = attempts;
}

BENCHMARK(fiveRows)->Name("tippberechnung/five-rows")->Unit(benchmark::kMillisecond);

} // namespace
