#include "numora/generator/ChanceChoice.h"

#include "numora/generator/RandomGenerator.h"
#include "numora/statistics/NumberStatistics.h"
#include "numora/statistics/RoundHalfEven.h"

#include <algorithm>
#include <cstdint>

namespace numora {

namespace {

constexpr int kChanceNumbers = 10;

int rounded(double value) {
    return static_cast<int>(roundHalfEven(value));
}

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// The highest chance number whose value equals `wanted`, or 0.
template <class Values> int lastEqual(const Values& values, int wanted) {
    int found = 0;
    for (int i = 0; i < kChanceNumbers; ++i)
        if (values[at(i)] == wanted)
            found = i + 1;
    return found;
}

} // namespace

ChanceChoice::ChanceChoice(CalculationParts parts, RandomGenerator& random, StatisticsView& view)
    : parts_(parts), random_(random), view_(view) {}

int ChanceChoice::choose(TTippReihe& candidate) {
    random_.reseedFromClock();
    int chance = 0;
    switch (mode()) {
    case Mode::Random:
        chance = randomChoice();
        break;
    case Mode::Rarest:
        chance = rarestChoice();
        break;
    case Mode::LongestOutstanding:
        chance = longestOutstandingChoice();
        break;
    }
    candidate.Chance = static_cast<std::uint8_t>(chance);
    candidate.Zusatzwert = 0;
    return chance;
}

// The buttons were tested one after the other, so the last checked one wins.
// Settings can restore all three unchecked; the rarest, the design default,
// is taken then rather than choosing nothing for ever.
ChanceChoice::Mode ChanceChoice::mode() const {
    const TBerechnungsParameter& p = parts_.parameters;
    if (p.RadioButton3)
        return Mode::LongestOutstanding;
    if (p.RadioButton2)
        return Mode::Rarest;
    return p.RadioButton1 ? Mode::Random : Mode::Rarest;
}

int ChanceChoice::recentBelow() const {
    return parts_.parameters.CheckBox16 ? parts_.parameters.UpDown19.position() : 0;
}

// Each retry starts again from the clock. When every chance number is recent
// no retry can succeed, so the first number drawn is kept.
int ChanceChoice::randomChoice() {
    const int n = recentBelow();
    if (n == 0)
        return random_.below(kChanceNumbers) + 1;
    const Values& waiting = outstanding();
    const bool anyOld = std::any_of(waiting.begin(), waiting.end(), [n](int v) { return v >= n; });
    for (;;) {
        const int chance = random_.below(kChanceNumbers) + 1;
        if (waiting[at(chance - 1)] >= n || !anyOld)
            return chance;
        random_.reseedFromClock();
    }
}

// Among equally rare numbers the highest is taken; a recent one is replaced
// by the lowest of the next rarest, until none is left below the maximum.
int ChanceChoice::rarestChoice() {
    const Statistic& rarest = frequency();
    Values frequency = rarest.values;
    const int lo = rarest.axisMinimum;
    const int hi = rarest.axisMaximum;
    int chance = lastEqual(frequency, lo);
    if (chance == 0) // an axis that does not span the bars
        chance = lastEqual(frequency, *std::min_element(frequency.begin(), frequency.end()));
    const int n = recentBelow();
    if (n == 0)
        return chance;
    const Values& waiting = outstanding();
    while (waiting[at(chance - 1)] < n) {
        frequency[at(chance - 1)] = hi;
        const auto next = std::min_element(frequency.begin(), frequency.end());
        if (*next >= hi)
            break; // no other candidate: the last choice stays
        chance = static_cast<int>(next - frequency.begin()) + 1;
    }
    return chance;
}

// Among equally long outstanding numbers the highest is taken; a recent one
// has its value raised by 1000 and the next of the same value is tried. A
// raised value is no longer recent, so the search always ends. The chart,
// while it still shows the ten bars, shows the raised values.
int ChanceChoice::longestOutstandingChoice() {
    Values waiting = outstanding();
    const int hi = *std::max_element(waiting.begin(), waiting.end());
    int chance = lastEqual(waiting, hi);
    const int n = recentBelow();
    while (waiting[at(chance - 1)] < n) {
        waiting[at(chance - 1)] = hi + 1000;
        if (parts_.chart.count() == kChanceNumbers)
            parts_.chart.setYValue(at(chance - 1), hi + 1000);
        if (const int next = lastEqual(waiting, hi); next != 0)
            chance = next;
    }
    return chance;
}

ChanceChoice::Values ChanceChoice::chartValues() const {
    Values values{};
    const std::size_t bars = std::min<std::size_t>(parts_.chart.count(), kChanceNumbers);
    for (std::size_t i = 0; i < bars; ++i)
        values[i] = rounded(parts_.chart.yValue(i));
    return values;
}

const ChanceChoice::Statistic& ChanceChoice::frequency() {
    return current(frequency_, &ChanceChoice::runFrequency);
}

const ChanceChoice::Values& ChanceChoice::outstanding() {
    return current(outstanding_, &ChanceChoice::runOutstanding).values;
}

// Runs the statistic when it has not run yet for the current window, and
// reads its bars and value axis back from the chart.
const ChanceChoice::Statistic& ChanceChoice::current(std::optional<Statistic>& cached,
                                                     void (ChanceChoice::*run)()) {
    const int startdatum = parts_.Startdatum;
    const int enddatum = parts_.Enddatum();
    if (!cached || cached->startdatum != startdatum || cached->enddatum != enddatum) {
        (this->*run)();
        cached =
            Statistic{startdatum, enddatum, chartValues(), rounded(parts_.chart.leftAxisMinimum()),
                      rounded(parts_.chart.leftAxisMaximum())};
    }
    return *cached;
}

void ChanceChoice::runFrequency() {
    NumberStatistics(parts_.statistics(), view_).chanceFrequency();
}

void ChanceChoice::runOutstanding() {
    NumberStatistics(parts_.statistics(), view_).chanceOverdue();
}

} // namespace numora
