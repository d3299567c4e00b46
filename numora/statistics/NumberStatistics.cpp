/*
 * Fills the shared chart with one statistic at a time: number frequency, overdue counts, cross
 * sums, chance frequency, chance overdue, and the slip's own numbers. Each run clears the chart,
 * walks the draws of the window built from the parts' start date, end date and second-draw
 * setting, then adds one bar per key and fixes or frees the left axis. Titles are stored as
 * wording functions over the message table, so a language change can word them again with the same
 * numbers. The parts and the view are held for the object's lifetime.
 */
#include "numora/statistics/NumberStatistics.h"

#include "numora/slip/CellValidation.h"
#include "numora/statistics/PrimeNumbers.h"
#include "numora/statistics/RoundHalfEven.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace numora {

namespace {

// Numbers run 1..49 and chance numbers 1..10; index 0 of the value arrays is never shown.
constexpr int kHighestNumber = 49;
constexpr int kHighestChance = 10;
// Five bytes of a damaged record can sum to 5 * 255; every sum gets a slot.
constexpr int kHighestCrossSum = 5 * 255;

// Message table lines of the titles.
constexpr int kPowerballOverdueLine = 10;
// These are line indexes into the message table, each passed to Meldung for one title part.
constexpr int kSlipDistributionLine = 25;
constexpr int kOverdueLine = 26;
constexpr int kDrawsLine = 32;
constexpr int kCrossSumLine = 43;
constexpr int kNumberDistributionLine = 46;
constexpr int kChanceFrequencyLine = 47;
constexpr int kDrawsCountLine = 53;
constexpr int kCrossSumDistributionLine = 56;

// A value beyond the array comes only from a damaged record or cell; it is
// left out rather than written past the counts.
template <class Values> void countValue(Values& values, int value) {
    // Negative values and values past the end are dropped silently, and the count stays unchanged.
    if (value >= 0 && static_cast<std::size_t>(value) < values.size())
        ++values[static_cast<std::size_t>(value)];
}

template <class Values> void markDrawn(Values& values, int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < values.size())
        values[static_cast<std::size_t>(value)] = 1;
}

// Every slot is advanced, including slot 0 and slots that are never shown.
template <class Values> void advanceAll(Values& values) {
    for (int& value : values)
        ++value;
}

std::string averageCrossSumText(long long crossSumTotal, int drawCount) {
    const double average = static_cast<double>(crossSumTotal) / drawCount;
    // The average is rounded half to even, so 112.5 gives "112" and 113.5 gives "114".
    return std::to_string(static_cast<long long>(roundHalfEven(average)));
}

// A title that is one line of the message table, in whatever language it holds.
ChartModel::TitleWording wordedBy(const MessageTable& messages, int line) {
    // The table is captured by reference and the line by value; each call reads the line in the
    // table's current language.
    return [&messages, line] { return messages.Meldung(line); };
}

} // namespace

NumberStatistics::NumberStatistics(StatisticsParts parts, StatisticsView& view)
    : parts_(parts), view_(view) {}

Statistikfenster NumberStatistics::window(Statistikfenster::Start start) const {
    return Statistikfenster(parts_.Startdatum, parts_.Enddatum(), start, parts_.secondDraws);
}

void NumberStatistics::numberFrequency() {
    StatisticsView::Run run(view_);
    parts_.chart.clear();
    NumberValues counts{};
    long long crossSumTotal = 0;
    // drawCount is the number of draws the window visited, and it is used for both the title and
    // the average.
    const int drawCount = window(Statistikfenster::Start::Inclusive)
                              .forEachDraw(parts_.drawFile, [&](const TZiehung& draw) {
                                  for (std::uint8_t number : draw.Zahlen)
                                      countValue(counts, number);
                                  crossSumTotal += draw.crossSum();
                              });
    showNumberBars(counts);
    // Without a draw there is no average; the title keeps its last text.
    if (drawCount > 0) {
        // The counts are captured by value, so rewording later repeats the same numbers.
        parts_.chart.setBottomAxisTitle([&m = parts_.messages, drawCount, crossSumTotal] {
            return m.Meldung(kNumberDistributionLine) + "     " + m.Meldung(kDrawsLine) + ": " +
                   std::to_string(drawCount) + "    " + m.Meldung(kCrossSumLine) + ": " +
                   averageCrossSumText(crossSumTotal, drawCount);
        });
    }
}

void NumberStatistics::overdue() {
    StatisticsView::Run run(view_);
    parts_.chart.clear();
    NumberValues overdue;
    // Each draw raises every slot by one and resets the drawn numbers to 1. With three draws, a
    // number drawn only in the first visited one ends at 3, and one never drawn ends at 4.
    overdue.fill(1);
    window(Statistikfenster::Start::Exclusive)
        .forEachDraw(parts_.drawFile, [&](const TZiehung& draw) {
            advanceAll(overdue);
            for (std::uint8_t number : draw.Zahlen)
                markDrawn(overdue, number);
        });
    showNumberBars(overdue);
    parts_.chart.setBottomAxisTitle(wordedBy(parts_.messages, kOverdueLine));
    view_.showChartTab();
}

void NumberStatistics::crossSum() {
    StatisticsView::Run run(view_);
    ChartModel& chart = parts_.chart;
    chart.clear();
    chart.setKeys(ChartModel::Keys::CrossSum);
    // Each possible sum 0..5*255 has a slot, so a sum from damaged bytes still lands inside the
    // vector.
    std::vector<int> counts(kHighestCrossSum + 1, 0);
    std::optional<int> lowest;
    std::optional<int> highest;
    long long crossSumTotal = 0;
    const int drawCount = window(Statistikfenster::Start::Exclusive)
                              .forEachDraw(parts_.drawFile, [&](const TZiehung& draw) {
                                  const int sum = draw.crossSum();
                                  ++counts[static_cast<std::size_t>(sum)];
                                  // The optionals stay empty until the first draw, so with no
                                  // draws no bar is added.
                                  lowest = std::min(lowest.value_or(sum), sum);
                                  highest = std::max(highest.value_or(sum), sum);
                                  crossSumTotal += sum;
                              });
    // Sums that never occurred between the lowest and the highest get a zero
    // bar, so the bars stay evenly spaced by their sum.
    if (lowest)
        for (int sum = *lowest; sum <= *highest; ++sum)
            chart.addBar(sum, counts[static_cast<std::size_t>(sum)]);
    // Cross-sum counts vary widely, so this statistic leaves the axis automatic instead of fixing
    // it.
    chart.setLeftAxisAutomatic(true);
    if (drawCount > 0) {
        chart.setBottomAxisTitle([&m = parts_.messages, drawCount, crossSumTotal] {
            return m.Meldung(kCrossSumDistributionLine) + "     " + m.Meldung(kDrawsCountLine) +
                   std::to_string(drawCount) + "    " + m.Meldung(kCrossSumLine) + ": " +
                   averageCrossSumText(crossSumTotal, drawCount);
        });
    }
}

void NumberStatistics::chanceFrequency() {
    StatisticsView::Run run(view_);
    parts_.chart.clear();
    ChanceValues counts{};
    // Only the chance number of each draw is counted, into slots 1..10.
    window(Statistikfenster::Start::Inclusive)
        .forEachDraw(parts_.drawFile,
                     [&](const TZiehung& draw) { countValue(counts, draw.Chance); });
    showChanceBars(counts);
    parts_.chart.setBottomAxisTitle(wordedBy(parts_.messages, kChanceFrequencyLine));
}

void NumberStatistics::chanceOverdue() {
    StatisticsView::Run run(view_);
    parts_.chart.clear();
    // This starts at 0, unlike the number overdue which starts at 1: a chance never drawn in n
    // draws ends at n.
    ChanceValues overdue{};
    window(Statistikfenster::Start::Exclusive)
        .forEachDraw(parts_.drawFile, [&](const TZiehung& draw) {
            advanceAll(overdue);
            markDrawn(overdue, draw.Chance);
        });
    showChanceBars(overdue);
    parts_.chart.setBottomAxisTitle(wordedBy(parts_.messages, kPowerballOverdueLine));
    // The calculation runs this for every attempt; the page stays where it is.
    if (!parts_.BerechnungLaeuft)
        view_.showChartTab();
}

void NumberStatistics::slipDistribution() {
    StatisticsView::Run run(view_);
    parts_.chart.clear();
    NumberValues counts{};
    // The chance cell counts like a number cell; the hidden cell is not read.
    [&] {
        // Counting stops at the first cell without an integer, so cells after it, in this row and
        // later rows, are not read.
        for (int r = 0; r < TTippSchein::kRows; ++r)
            for (int c = 0; c <= TTippSchein::kChanceCell; ++c) {
                const std::optional<int> value =
                    CellValidation::parseInteger(parts_.slip.cell(r, c));
                if (!value)
                    return;
                // A parsed value outside the array (for example 60) is dropped, and chance values
                // count as if they were numbers.
                countValue(counts, *value);
            }
    }();
    showNumberBars(counts);
    parts_.chart.setBottomAxisTitle(wordedBy(parts_.messages, kSlipDistributionLine));
    view_.showChartTab();
}

void NumberStatistics::showNumberBars(const NumberValues& values) {
    ChartModel& chart = parts_.chart;
    chart.setKeys(ChartModel::Keys::Number);
    // Starting from number 1's value, not 0, lets the lowest be above 0 when every number has a
    // count.
    int lowest = values[1];
    int highest = values[1];
    for (int number = 1; number <= kHighestNumber; ++number) {
        const int value = values[static_cast<std::size_t>(number)];
        // Prime numbers get red bars and all other numbers green.
        chart.addBar(number, value, PrimeNumbers::contains(number) ? Colour::Red : Colour::Green);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // A provisional minimum of 0 lies at or below every value here, since counts and overdue
    // values are never negative.
    chart.fixLeftAxis(0, lowest, highest);
}

void NumberStatistics::showChanceBars(const ChanceValues& values) {
    ChartModel& chart = parts_.chart;
    chart.setKeys(ChartModel::Keys::Chance);
    // The lowest starts far above any count, so the first chance's value replaces it.
    int lowest = 1000000;
    int highest = 0;
    for (int chance = 1; chance <= kHighestChance; ++chance) {
        const int value = values[static_cast<std::size_t>(chance)];
        chart.addBar(chance, value);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // A provisional minimum of -100 lies below any chance count, which is never negative.
    chart.fixLeftAxis(-100, lowest, highest);
}

} // namespace numora
