/*
 * Builds the calculation's Zahlenpool, a list in which more entries for a number give that number
 * more weight. build runs the chosen statistics one after another. Each statistic leaves its bars
 * and left axis in the shared chart, and the passes that follow read them back to decide which
 * numbers or groups gain entries. Each statistic must therefore run just before its own passes,
 * since the next one replaces the chart. Last, the base list is added unless CheckBox15 is set,
 * and weaken takes out recent draws and date-like numbers.
 */
#include "numora/generator/NumberWeighting.h"

#include "numora/statistics/NumberStatistics.h"
#include "numora/statistics/RoundHalfEven.h"
#include "numora/statistics/RunStatistics.h"

#include <utility>

namespace numora {

namespace {

constexpr int kHighestNumber = 49;
// Group preferences use the top or bottom 30 percent of the axis span.
constexpr double kGroupFraction = 0.3;
constexpr int kNeighbourEntries = 4;

// Message table lines of the status texts.
constexpr int kPairsLine = 35;
constexpr int kTriplesLine = 36;
constexpr int kQuadsLine = 37;
constexpr int kNumberDistributionLine = 38;
constexpr int kOverdueLine = 39;
constexpr int kNeighboursLine = 40;

int rounded(double value) {
    return static_cast<int>(roundHalfEven(value));
}

bool isNumber(int value) {
    return value >= 1 && value <= kHighestNumber;
}

// The band is open below. With RareGroup's lower bound of 0, a group whose bar is 0 gets no
// entries.
bool inGroupBand(double value, NumberWeighting::Band band) {
    return band.lo < value && value <= band.hi;
}

// Number bands include both ends.
bool inNumberBand(double value, NumberWeighting::Band band) {
    return band.lo <= value && value <= band.hi;
}

} // namespace

NumberWeighting::NumberWeighting(CalculationParts parts, const RecentDraws& recent,
                                 StatisticsView& view, StatusText status)
    : parts_(parts), recent_(recent), view_(view), status_(std::move(status)) {}

// For example, an axis of 10..50 with p 0.3 gives a width of 12: Top is {38,50}, Bottom {10,22}
// and RareGroup {0,22}. Rounding is half to even, so 12.5 becomes 12.
NumberWeighting::Band NumberWeighting::band(BandKind kind, double minimum, double maximum,
                                            double p) {
    const double width = (maximum - minimum) * p;
    switch (kind) {
    case BandKind::Top:
        return {rounded(maximum - width), rounded(maximum)};
    case BandKind::Bottom:
        return {rounded(minimum), rounded(minimum + width)};
    case BandKind::RareGroup:
        break;
    }
    // RareGroup starts at 0 rather than at the axis minimum, so the band reaches every group below
    // its upper bound.
    return {0, rounded(minimum + width)};
}

Zahlenpool NumberWeighting::build() {
    const TBerechnungsParameter& p = parts_.parameters;
    Zahlenpool pool;
    // Pairs, triples and quads run in this order, and each replaces the chart before its own
    // passes read it.
    groups(pool, {p.CheckBox1, p.CheckBox11, kPairsLine, &NumberWeighting::pairs, 2});
    groups(pool, {p.CheckBox6, p.CheckBox12, kTriplesLine, &NumberWeighting::triples, 3});
    groups(pool, {p.CheckBox7, p.CheckBox13, kQuadsLine, &NumberWeighting::quads, 4});
    // The rarest numbers reuse the frequency chart of the most frequent.
    if (p.CheckBox2 || p.CheckBox14)
        startStatistic(kNumberDistributionLine, &NumberWeighting::numberFrequency);
    if (p.CheckBox2)
        numberPasses(pool, BandKind::Top, p.UpDown12.position());
    if (p.CheckBox14)
        numberPasses(pool, BandKind::Bottom, p.UpDown14.position());
    // Overdue replaces the frequency chart, so it has to come after both frequency passes.
    if (p.CheckBox10) {
        startStatistic(kOverdueLine, &NumberWeighting::overdue);
        numberPasses(pool, BandKind::Top, p.UpDown13.position());
    }
    if (p.CheckBox19)
        neighboursOfLastDraw(pool);
    // The base list has always carried the 1 twice.
    if (!p.CheckBox15) {
        // Without CheckBox15, every number 1..49 has at least one entry before weaken, and 1 has
        // at least two.
        for (int number = 1; number <= kHighestNumber; ++number)
            pool.append(number);
        pool.append(1);
    }
    // weaken runs last, so its exclusions also remove entries added by the statistics and the
    // neighbours.
    weaken(pool);
    return pool;
}

// A "seltensten" preference reuses the chart of its frequent one.
void NumberWeighting::groups(Zahlenpool& pool, const GroupPreference& preference) {
    if (!preference.frequent && !preference.rarest)
        return;
    startStatistic(preference.statusLine, preference.statistic);
    const auto appendGroups = [&](Band inside) {
        // Bar i is the group that starts at number i+1. With 49 bars and pairs, i runs from 0 to
        // 47, and the last pair is 48,49.
        const int bars = static_cast<int>(parts_.chart.count());
        for (int i = 0; i <= bars - preference.length; ++i)
            if (inGroupBand(parts_.chart.yValue(static_cast<std::size_t>(i)), inside))
                for (int k = 1; k <= preference.length; ++k)
                    pool.append(i + k);
    };
    // Each chartBand call posts its band and the pool's size before that band adds its entries.
    if (preference.frequent)
        appendGroups(chartBand(BandKind::Top, kGroupFraction, pool));
    if (preference.rarest)
        appendGroups(chartBand(BandKind::RareGroup, kGroupFraction, pool));
}

// The whole band gets two entries and its better half one more.
void NumberWeighting::numberPasses(Zahlenpool& pool, BandKind kind, int percent) {
    const auto appendNumbers = [&](Band inside, int times) {
        for (std::size_t i = 0; i < parts_.chart.count(); ++i)
            if (inNumberBand(parts_.chart.yValue(i), inside))
                pool.append(static_cast<int>(i) + 1, times);
    };
    // With percent 20 on a 0..100 axis, Top first gives {80,100} two entries and then {90,100} one
    // more. A bar at 95 gains three entries, a bar at 85 two. Percent 0 leaves only bars equal to
    // the maximum.
    appendNumbers(chartBand(kind, percent / 100.0, pool), 2);
    appendNumbers(chartBand(kind, percent / 200.0, pool), 1);
}

// All eight values of the record count, the reserved ones and the chance
// number included, as the preference has always worked. A neighbour outside
// 1..49, which only a damaged record can give, is left out.
void NumberWeighting::neighboursOfLastDraw(Zahlenpool& pool) {
    showStatus(parts_.messages.Meldung(kNeighboursLine));
    for (int k = 1; k <= 8; ++k) {
        const int value = recent_.LetzteZiehung.zahl(k);
        // A last-draw value of 49 adds only 48, and a value of 1 adds only 2.
        if (value > 1 && isNumber(value - 1))
            pool.append(value - 1, kNeighbourEntries);
        if (value < kHighestNumber && isNumber(value + 1))
            pool.append(value + 1, kNeighbourEntries);
    }
}

void NumberWeighting::weaken(Zahlenpool& pool) const {
    const TBerechnungsParameter& p = parts_.parameters;
    // A recent draw is excluded only when its checkbox is set and its UpDown stands at 0.
    const std::pair<const AktuelleZiehung*, bool> excluded[] = {
        {&recent_.LetzteZiehung, p.CheckBox4 && p.UpDown4.position() == 0},
        {&recent_.VorletzteZiehung, p.CheckBox5 && p.UpDown5.position() == 0},
        {&recent_.VorvorletzteZiehung, p.CheckBox23 && p.UpDown11.position() == 0},
    };
    for (const auto& [recent, exclude] : excluded) {
        // A named copy: clang before 16 cannot capture a structured binding.
        const AktuelleZiehung* draw = recent;
        if (exclude)
            pool.removeAll([draw](int entry) {
                // Only the first five values are compared here, unlike the eight used for
                // neighbours.
                for (int k = 1; k <= 5; ++k)
                    if (entry == draw->zahl(k))
                        return true;
                return false;
            });
    }
    // Date tippers crowd the months and days; these numbers win smaller shares.
    if (p.CheckBox29)
        pool.removeAll([](int entry) { return entry < 13; });
    // Unlike CheckBox29, this removes only one entry for each of 1..31, so a number with several
    // entries keeps the rest.
    if (p.CheckBox30)
        for (int day = 1; day <= 31; ++day)
            pool.removeFirst(day);
}

NumberWeighting::Band NumberWeighting::chartBand(BandKind kind, double p, const Zahlenpool& pool) {
    // The band comes from the chart's left axis, not from the bars' own extremes, so it depends on
    // how the axis was scaled.
    const ChartModel::AxisBounds axis = parts_.chart.leftAxisBounds();
    const Band inside = band(kind, axis.minimum, axis.maximum, p);
    showStatus("Min: " + std::to_string(inside.lo) + "  Max: " + std::to_string(inside.hi) + "  " +
               std::to_string(pool.count()));
    return inside;
}

// The status text appears before the statistic runs, and the chart tab is shown once the statistic
// has drawn.
void NumberWeighting::startStatistic(int statusLine, void (NumberWeighting::*statistic)()) {
    showStatus(parts_.messages.Meldung(statusLine));
    (this->*statistic)();
    view_.showChartTab();
}

void NumberWeighting::showStatus(const std::string& text) {
    // With no callback set, status texts are dropped.
    if (status_)
        status_(text);
}

// Each helper builds a fresh statistic from parts_.statistics() at the moment it runs, so it uses
// the Startdatum and end day in effect then.
void NumberWeighting::pairs() {
    RunStatistics(parts_.statistics(), view_).pairs();
}
void NumberWeighting::triples() {
    RunStatistics(parts_.statistics(), view_).triples();
}
void NumberWeighting::quads() {
    RunStatistics(parts_.statistics(), view_).quads();
}
void NumberWeighting::numberFrequency() {
    NumberStatistics(parts_.statistics(), view_).numberFrequency();
}
void NumberWeighting::overdue() {
    NumberStatistics(parts_.statistics(), view_).overdue();
}

} // namespace numora
