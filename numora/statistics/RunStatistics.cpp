/*
 * Counts, for each run of consecutive numbers, how many window draws contained it, and leaves one
 * bar per run start in the chart. count() loads each window draw into the current draw and checks
 * every run tip against it. showBars() then fills the chart, and the bottom-axis title is set from
 * the message table.
 */
#include "numora/statistics/RunStatistics.h"

#include "numora/statistics/Statistikfenster.h"

#include <algorithm>
#include <string>

namespace numora {

namespace {

constexpr int kDrawsCountLine = 53;
constexpr int kPairsFoundLine = 54;
constexpr int kTriplesFoundLine = 55;
constexpr int kQuadsFoundLine = 57;

// The run's numbers as the first tip numbers; 0 in the other places matches
// no drawn number.
std::array<int, 5> runTip(int start, int length) {
    // Zero-filled, so a run of 2 to 4 numbers leaves the remaining places of the five at 0.
    std::array<int, 5> tip{};
    for (int i = 0; i < length; ++i)
        tip[static_cast<std::size_t>(i)] = start + i;
    return tip;
}

} // namespace

RunStatistics::RunStatistics(StatisticsParts parts, StatisticsView& view)
    : parts_(parts), view_(view) {}

void RunStatistics::pairs() {
    count(Run{2, 48, 48, kPairsFoundLine, true});
}

void RunStatistics::triples() {
    count(Run{3, 47, 47, kTriplesFoundLine, true});
}

void RunStatistics::quads() {
    count(Run{4, 47, 49, kQuadsFoundLine, false});
}

void RunStatistics::count(const Run& run) {
    // Its destructor refreshes the chart and drops the hourglass after the bars and title are set,
    // also when an exception leaves early.
    StatisticsView::Run busy(view_);
    const Statistikfenster window(parts_.Startdatum, parts_.Enddatum(),
                                  Statistikfenster::Start::Exclusive, parts_.secondDraws);
    parts_.chart.clear();
    std::array<int, 50> counts{};
    int total = 0;
    const int drawCount = window.forEachDraw(parts_.drawFile, [&](const TZiehung& draw) {
        loadValuesKeepingDate(draw);
        for (int start = 1; start <= run.lastStart; ++start) {
            parts_.check.Zettelcheck(parts_.display.aktuelleZiehung(), runTip(start, run.length),
                                     0);
            // Example: a draw holding 3, 4 and 5 matches the pairs at 3 and 4 and the triple at 3;
            // total sums the matches over all starts and draws.
            if (parts_.check.Uebereinstimmung == run.length) {
                ++counts[static_cast<std::size_t>(start)];
                ++total;
            }
        }
    });
    showBars(run, counts);
    parts_.chart.setBottomAxisTitle(
        [&m = parts_.messages, drawCount, total, titleLine = run.titleLine] {
            return m.Meldung(kDrawsCountLine) + ": " + std::to_string(drawCount) + "   " +
                   m.Meldung(titleLine) + ":" + std::to_string(total);
        });
    view_.showChartTab();
}

void RunStatistics::loadValuesKeepingDate(const TZiehung& draw) {
    // Only the numbers change, because Zettelcheck reads the current draw.
    TZiehung values = draw;
    values.Datum = parts_.display.aktuelleZiehung().Datum;
    parts_.display.loadAktuelleZiehung(values);
}

void RunStatistics::showBars(const Run& run, const std::array<int, 50>& counts) {
    ChartModel& chart = parts_.chart;
    chart.setKeys(run.length == 2   ? ChartModel::Keys::Pair
                  : run.length == 3 ? ChartModel::Keys::Triple
                                    : ChartModel::Keys::Quad);
    for (int start = 1; start <= run.barCount; ++start)
        chart.addBar(start, counts[static_cast<std::size_t>(start)]);
    // For quads the axis stays automatic; counts 48 and 49 are never incremented, so their bars
    // show 0.
    if (!run.fixedAxis) {
        chart.setLeftAxisAutomatic(true);
        return;
    }
    const auto [lowest, highest] =
        std::minmax_element(counts.begin() + 1, counts.begin() + 1 + run.barCount);
    chart.fixLeftAxis(0, *lowest, *highest);
}

} // namespace numora
