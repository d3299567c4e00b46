/*
 * Checks the number, cross-sum, overdue, chance and slip statistics against the fixture's five
 * draws. Each test reads the bars, left-axis bounds and bottom title from session.chart, and the
 * order of busy, tab, chart and idle calls from the recording view. The fixture window runs from
 * day 7 to day 12. The frequencies count the draw on the start day, the other statistics leave it
 * out, and none counts the draw on day 14.
 */
#include "numora/statistics/NumberStatistics.h"

#include "StatisticsFixture.h"
#include "common/IoError.h"

#include <filesystem>

using numora::ChartModel;
using numora::Colour;
using statisticstest::day;
using Bounds = numora::ChartModel::AxisBounds;

namespace {

class NumberStatisticsTest : public statisticstest::StatisticsTest {
protected:
    // This is built after the base fixture's session and view, so it binds to them. SetUp fills
    // the draw file and sets the window before any test body calls it.
    numora::NumberStatistics statistics{session.statisticsParts(), view};
};

} // namespace

TEST_F(NumberStatisticsTest, FrequencyCountsTheStartDayAndColoursThePrimes) {
    statistics.numberFrequency();
    // There is one bar per number from 1 to 49, built from the draws of days 7, 10 and 12.
    ASSERT_EQ(session.chart.count(), 49u);
    // 10 is drawn on all three days of the window, so its bar is 3.
    EXPECT_EQ(valueOf(10), 3);
    EXPECT_EQ(valueOf(13), 1); // only in the draw on Startdatum
    EXPECT_EQ(valueOf(45), 1); // the draw after Enddatum is left out
    EXPECT_EQ(valueOf(1), 0);
    for (const ChartModel::Bar& bar : session.chart.bars()) {
        // Bars of the primes up to 47 must be red and all others green; the streamed X names any
        // failing key.
        const bool prime = bar.X == 2 || bar.X == 3 || bar.X == 5 || bar.X == 7 || bar.X == 11 ||
                           bar.X == 13 || bar.X == 17 || bar.X == 19 || bar.X == 23 ||
                           bar.X == 29 || bar.X == 31 || bar.X == 37 || bar.X == 41 ||
                           bar.X == 43 || bar.X == 47;
        EXPECT_EQ(bar.colour, prime ? Colour::Red : Colour::Green) << bar.X;
    }
    // The frequency fixes the axis to its bar range: the lowest bar is 0 (for example number 1)
    // and the highest is 3 (number 10).
    EXPECT_FALSE(session.chart.leftAxisAutomatic());
    EXPECT_EQ(axis(), (Bounds{0, 3}));
    // Cross sums 66, 103 and 79: 248 / 3 = 82.67.
    EXPECT_EQ(session.chart.bottomAxisTitle(),
              "Zahlenverteilung     Ziehungen: 3    Quersumme: 83");
    // There is no "tab" call, so the frequency leaves the current page alone.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy", "chart", "idle"}));
}

TEST_F(NumberStatisticsTest, OverdueStartsAtOneAndExcludesTheStartDay) {
    statistics.overdue();
    // The count runs back from the latest window draw: 1 for a number drawn on day 12, 2 for one
    // last drawn on day 10, and 3 (N + 1 with N = 2) for the rest.
    ASSERT_EQ(session.chart.count(), 49u);
    EXPECT_EQ(valueOf(10), 1); // in the last window draw
    EXPECT_EQ(valueOf(11), 2); // one draw before it
    EXPECT_EQ(valueOf(13), 3); // only on Startdatum: never drawn in the window, N + 1
    // 48 is drawn only on day 14, after Enddatum, so it counts as never drawn.
    EXPECT_EQ(valueOf(48), 3);
    // The minimum is 1 because no overdue bar can be lower than 1.
    EXPECT_EQ(axis(), (Bounds{1, 3}));
    EXPECT_EQ(session.chart.bottomAxisTitle(),
              "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy", "tab", "chart", "idle"}));
}

TEST_F(NumberStatisticsTest, CrossSumHasZeroBarsBetweenTheSumsAndAnAutomaticAxis) {
    statistics.crossSum();
    // 103 and 79; the draw on Startdatum (66) does not count.
    ASSERT_EQ(session.chart.count(), 25u);
    // Bars run from sum 79 up to 103 with no bars outside that range; 103 - 79 + 1 = 25.
    EXPECT_EQ(session.chart.bars().front(), (ChartModel::Bar{79, 1, ChartModel::kSeriesColour}));
    EXPECT_EQ(session.chart.bars().back(), (ChartModel::Bar{103, 1, ChartModel::kSeriesColour}));
    for (int sum = 80; sum <= 102; ++sum)
        EXPECT_EQ(valueOf(sum), 0) << sum;
    EXPECT_TRUE(session.chart.leftAxisAutomatic());
    // The automatic axis starts at the zero origin and reaches the highest count, 1.
    EXPECT_EQ(axis(), (Bounds{0, 1}));
    // The title holds the average (103 + 79) / 2 = 91, and "Ziehungen2" has no colon.
    EXPECT_EQ(session.chart.bottomAxisTitle(),
              "Quersummenverteilung     Ziehungen2    Quersumme: 91");
}

TEST_F(NumberStatisticsTest, ChanceStatisticsCountFromTheirOwnStart) {
    statistics.chanceFrequency();
    // Bar index i holds chance i + 1: chance 2 is drawn once (day 7) and chance 3 twice (days 10
    // and 12).
    EXPECT_EQ(values(), (std::vector<double>{0, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(axis(), (Bounds{0, 2}));
    EXPECT_EQ(session.chart.bars()[1].colour, ChartModel::kSeriesColour);
    EXPECT_EQ(session.chart.bottomAxisTitle(),
              "Wie oft wurden die einzelnen Sternenzahlen gezogen?");

    // Not drawn in the window: N (2), not N + 1 as for the numbers.
    statistics.chanceOverdue();
    // Chance 3 is in the last window draw, so its bar is 1; every other chance counts as undrawn
    // and gets N = 2.
    EXPECT_EQ(values(), (std::vector<double>{2, 2, 1, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(axis(), (Bounds{1, 2}));
    EXPECT_EQ(session.chart.bottomAxisTitle(),
              "Welche Powerballzahl wurde am längsten nicht gezogen?");
}

TEST_F(NumberStatisticsTest, ChanceOverdueLeavesThePageAloneDuringACalculation) {
    statistics.chanceOverdue();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy", "tab", "chart", "idle"}));
    view.calls.clear();
    // While BerechnungLaeuft is set, the statistic still redraws but no "tab" call switches the
    // page.
    session.BerechnungLaeuft = true;
    statistics.chanceOverdue();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy", "chart", "idle"}));
}

TEST_F(NumberStatisticsTest, EmptyWindowShowsTheKeysWithTheirStartValuesAndKeepsTheTitle) {
    session.chart.setBottomAxisTitle("before");
    // The start lies after the end, so no draw falls in the window.
    setWindow(day(13), day(12));
    statistics.numberFrequency();
    // All 49 keys still get a bar at their start value 0, and the title is not rewritten.
    EXPECT_EQ(values(), std::vector<double>(49, 0));
    EXPECT_EQ(axis(), (Bounds{0, 0}));
    EXPECT_EQ(session.chart.bottomAxisTitle(), "before");

    statistics.overdue();
    // With N = 0 draws, overdue is N + 1 = 1 for every number.
    EXPECT_EQ(values(), std::vector<double>(49, 1));
    EXPECT_EQ(axis(), (Bounds{1, 1}));

    session.chart.setBottomAxisTitle("before");
    statistics.crossSum();
    // There are no draws and so no sums, which leaves the cross-sum chart without bars.
    EXPECT_EQ(session.chart.count(), 0u);
    EXPECT_EQ(axis(), (Bounds{0, 0}));
    EXPECT_EQ(session.chart.bottomAxisTitle(), "before");

    statistics.chanceFrequency();
    EXPECT_EQ(values(), std::vector<double>(10, 0));
    statistics.chanceOverdue();
    // Chance overdue starts at N = 0, so every bar is 0.
    EXPECT_EQ(values(), std::vector<double>(10, 0));
    EXPECT_EQ(axis(), (Bounds{0, 0}));
}

TEST_F(NumberStatisticsTest, SlipDistributionReadsUpToTheFirstNonIntegerCell) {
    const std::vector<std::vector<std::string>> rows = {{"1", "2", "3", "4", "5", "4"},
                                                        {"5", "6", "7", "8", "9", "10"},
                                                        {"1", "20", "30", "40", "49", "1"}};
    // Each of the three rows fills six cells; the sixth cell's value is counted as a number too.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            session.slip.setCell(r, c,
                                 rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    session.slip.setCell(3, 1, "33"); // row 4's empty first cell ends the reading before it
    // The hidden cell gets a 9 that must not reach the chart.
    session.slip.setCell(0, numora::TTippSchein::kHiddenCell, "9");

    statistics.slipDistribution();
    ASSERT_EQ(session.chart.count(), 49u);
    // 1 is read once in row 0 and twice in row 2, in its first and sixth cells: 3 in all.
    EXPECT_EQ(valueOf(1), 3);
    EXPECT_EQ(valueOf(4), 2); // the chance value 4 adds to the bar of 4
    EXPECT_EQ(valueOf(5), 2);
    EXPECT_EQ(valueOf(9), 1); // the hidden cell is not read
    EXPECT_EQ(valueOf(33), 0);
    double total = 0;
    for (double value : values())
        total += value;
    // The total is 18 = three rows of six read cells.
    EXPECT_EQ(total, 18);
    EXPECT_EQ(axis(), (Bounds{0, 3}));
    // Index 1 is number 2, which is prime and so coloured like the primes in the frequency.
    EXPECT_EQ(session.chart.bars()[1].colour, Colour::Red);
    EXPECT_EQ(session.chart.bottomAxisTitle(), "Zahlenverteilung des Tippes");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy", "tab", "chart", "idle"}));
}

TEST_F(NumberStatisticsTest, SlipValueOutsideTheBarsIsSkipped) {
    // 77 and -3 lie outside keys 1..49. The 12 after them is still counted, so an out-of-range
    // value is skipped without ending the reading.
    session.slip.setCellRaw(0, 0, "77");
    session.slip.setCellRaw(0, 1, "-3");
    session.slip.setCellRaw(0, 2, "12");
    statistics.slipDistribution();
    EXPECT_EQ(valueOf(12), 1);
    EXPECT_EQ(axis(), (Bounds{0, 1}));
}

TEST_F(NumberStatisticsTest, MissingDrawFileIsAnIoErrorAndTheCursorComesBack) {
    // With the draw file gone, reading the draws fails.
    std::filesystem::remove(session.drawFile.path());
    EXPECT_THROW(statistics.numberFrequency(), quellmar::IoError);
    // "idle" still follows "busy" when the read throws.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy", "chart", "idle"}));
}

TEST_F(NumberStatisticsTest, TitlesComeFromTheMessageTable) {
    std::vector<std::string> lines = session.messages.lines();
    // Three entries of the message table are replaced to show that the title's three words come
    // from those lines at the time of the run.
    lines[46] = "Number distribution";
    lines[32] = "Draws";
    lines[43] = "Cross sum";
    session.messages.replace(lines);
    statistics.numberFrequency();
    EXPECT_EQ(session.chart.bottomAxisTitle(), "Number distribution     Draws: 3    Cross sum: 83");
}
