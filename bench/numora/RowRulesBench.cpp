// One candidate row against every row rule, both history scans included, over
// the operator's whole history (2,797 draws). The candidate passes every test,
// so each scan reads its whole window: the most an attempt can cost.
#include "numora/generator/RandomGenerator.h"
#include "numora/generator/RowRules.h"
#include "numora/shell/NumoraSession.h"
#include "support/OperatorHistory.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

namespace {

using numora::RowRules;
using numora::TTippReihe;

numora::NumoraSession& historySession() {
    static testsupport::TempFolder folder;
    static const std::unique_ptr<numora::NumoraSession> session = [] {
        auto created = std::make_unique<numora::NumoraSession>(folder.path());
        testsupport::importOperatorHistory(created->drawFile);
        created->Startdatum = numora::DayCount::kEarliestSelectable - 1;
        created->display.setPickerDay(numora::DayCount::fromCivil(2026, 8, 19));
        numora::TBerechnungsParameter& p = created->parameters;
        p.CheckBox8 = true;
        p.CheckBox22 = true;
        p.CheckBox25 = true;
        p.UpDown15.setPosition(1);
        p.CheckBox26 = true;
        p.UpDown16.setPosition(1);
        p.UpDown4.setPosition(2);
        p.UpDown5.setPosition(2);
        return created;
    }();
    return *session;
}

// The first row of a fixed random sequence that every rule accepts.
std::optional<TTippReihe> acceptedCandidate(RowRules& rules) {
    numora::RandomGenerator random([] { return 20260819u; }, 20260819u);
    for (int attempt = 0; attempt < 100000; ++attempt) {
        TTippReihe row;
        for (std::uint8_t& number : row.Zahlen)
            number = static_cast<std::uint8_t>(random.below(49) + 1);
        row.Chance = static_cast<std::uint8_t>(random.below(10) + 1);
        std::sort(row.Zahlen.begin(), row.Zahlen.end());
        if (std::adjacent_find(row.Zahlen.begin(), row.Zahlen.end()) != row.Zahlen.end())
            continue;
        if (rules.check(row) == RowRules::Verdict::Accepted)
            return row;
    }
    return std::nullopt;
}

// Found once; the rules keep no state between checks besides the draws read.
const std::optional<TTippReihe>& candidateFor(benchmark::State& state) {
    static const std::optional<TTippReihe> candidate = [] {
        RowRules probe(historySession().calculationParts(), {});
        return acceptedCandidate(probe);
    }();
    if (!candidate)
        state.SkipWithError("no candidate passes every rule");
    return candidate;
}

// Every attempt after the first of a calculation: the draws are already read.
void oneCandidate(benchmark::State& state) {
    const std::optional<TTippReihe>& candidate = candidateFor(state);
    RowRules rules(historySession().calculationParts(), {});
    for (auto _ : state)
        benchmark::DoNotOptimize(rules.check(candidate.value()));
}

// The first attempt of a calculation, which reads the draw file.
void firstCandidate(benchmark::State& state) {
    const std::optional<TTippReihe>& candidate = candidateFor(state);
    for (auto _ : state) {
        RowRules rules(historySession().calculationParts(), {});
        benchmark::DoNotOptimize(rules.check(candidate.value()));
    }
}

BENCHMARK(oneCandidate)->Name("rowrules/all-rules")->Unit(benchmark::kMicrosecond);
BENCHMARK(firstCandidate)
    ->Name("rowrules/all-rules-reading-the-file")
    ->Unit(benchmark::kMicrosecond);

} // namespace
