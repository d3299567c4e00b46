/*
 * Tests the pair, triple and quad statistics, which count each run of consecutive numbers in a
 * draw under the run's lowest number. They run over the fixture window, whose start day is left
 * out. keysFound turns the bars back into a list of keys, one entry per count, so a key found
 * twice appears twice. The tests also check what a run leaves in the shown draw and in
 * session.check.
 */
#include "numora/statistics/RunStatistics.h"

#include "StatisticsFixture.h"

using statisticstest::day;
using testsupport::draw;
using Bounds = numora::ChartModel::AxisBounds;

namespace {

class RunStatisticsTest : public statisticstest::StatisticsTest {
protected:
    numora::RunStatistics statistics{session.statisticsParts(), view};

    // Keys with a non-zero bar.
    std::vector<int> keysFound() const {
        // Bars come in key order, so the list is sorted, and a bar of 2 pushes its key twice.
        std::vector<int> keys;
        for (const numora::ChartModel::Bar& bar : session.chart.bars())
            for (int i = 0; i < bar.Y; ++i)
                keys.push_back(static_cast<int>(bar.X));
        return keys;
    }
};

} // namespace

TEST_F(RunStatisticsTest, CountsRunsOfTheWindowWithoutTheStartDay) {
    // 10 11 12 30 40 and 7 8 9 10 45 count; 10 11 12 13 20 on Startdatum does not.
    statistics.pairs();
    // Pairs have keys 1..48, since no pair can start at 49.
    EXPECT_EQ(session.chart.count(), 48u);
    // Day 10 gives 10-11 and 11-12; day 12 gives 7-8, 8-9 and 9-10.
    EXPECT_EQ(keysFound(), (std::vector<int>{7, 8, 9, 10, 11}));
    EXPECT_EQ(axis(), (Bounds{0, 1}));
    EXPECT_EQ(session.chart.bottomAxisTitle(), "Ziehungen: 2   Paare gefunden:5");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy", "tab", "chart", "idle"}));

    statistics.triples();
    // Triples have keys 1..47; day 10 gives 10-11-12, and day 12 gives 7-8-9 and 8-9-10.
    EXPECT_EQ(session.chart.count(), 47u);
    EXPECT_EQ(keysFound(), (std::vector<int>{7, 8, 10}));
    EXPECT_EQ(session.chart.bottomAxisTitle(), "Ziehungen: 2   Dreier gefunden:3");

    statistics.quads();
    // The quad chart keeps 49 bars even though a quad can start no higher than 46.
    EXPECT_EQ(session.chart.count(), 49u);
    EXPECT_EQ(keysFound(), (std::vector<int>{7}));
    EXPECT_TRUE(session.chart.leftAxisAutomatic());
    EXPECT_EQ(axis(), (Bounds{0, 1}));
    EXPECT_EQ(session.chart.bottomAxisTitle(), "Ziehungen: 2   Vierer gefunden:1");
}

TEST_F(RunStatisticsTest, RunsAtTheEdgesOfTheNumbers) {
    struct Case {
        std::initializer_list<int> numbers;
        std::vector<int> pairs, triples, quads;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4}, {1, 2, 3}, {1, 2}},
        {{3, 4, 5, 6, 20}, {3, 4, 5}, {3, 4}, {3}},
        // 47 would need 50; 48 and 49 are never tested: the quad chart keeps 0 there.
        {{45, 46, 47, 48, 49}, {45, 46, 47, 48}, {45, 46, 47}, {45, 46}},
    };
    for (const Case& c : cases) {
        // Each case replaces the file with one draw on day 10, inside the window, so only that
        // draw is counted.
        session.drawFile.rewrite({draw(2015, 1, 10, c.numbers, 1)},
                                 numora::DrawFile::kEntryTemporary);
        statistics.pairs();
        EXPECT_EQ(keysFound(), c.pairs);
        statistics.triples();
        EXPECT_EQ(keysFound(), c.triples);
        statistics.quads();
        EXPECT_EQ(keysFound(), c.quads);
        ASSERT_EQ(session.chart.count(), 49u);
        // Bars 47, 48 and 49 stay at 0 with the Bar default colour.
        for (std::size_t last = 46; last < 49; ++last)
            EXPECT_EQ(session.chart.bars()[last], (numora::ChartModel::Bar{last + 1.0, 0}));
    }
}

TEST_F(RunStatisticsTest, EmptyWindowShowsZeroBarsAndDrawCountZero) {
    setWindow(day(13), day(12));
    // The shown draw and Uebereinstimmung are set first, so the test can show that an empty window
    // changes neither.
    session.display.ziehungWaehlen(day(10));
    session.check.Uebereinstimmung = 4;
    const numora::AktuelleZiehung shown = session.display.aktuelleZiehung();

    statistics.pairs();
    EXPECT_EQ(values(), std::vector<double>(48, 0));
    // With no draws compared, the title reports 0 draws and 0 pairs.
    EXPECT_EQ(session.chart.bottomAxisTitle(), "Ziehungen: 0   Paare gefunden:0");
    statistics.triples();
    EXPECT_EQ(values(), std::vector<double>(47, 0));
    statistics.quads();
    EXPECT_EQ(values(), std::vector<double>(49, 0));
    EXPECT_EQ(axis(), (Bounds{0, 0}));
    EXPECT_EQ(session.display.aktuelleZiehung().Werte, shown.Werte);
    EXPECT_EQ(session.check.Uebereinstimmung, 4);
}

TEST_F(RunStatisticsTest, LeavesTheLastWindowDrawsValuesUnderTheShownDate) {
    session.display.ziehungWaehlen(day(5));
    session.display.setPickerDay(day(12));
    statistics.pairs();
    const numora::AktuelleZiehung& current = session.display.aktuelleZiehung();
    EXPECT_EQ(current.day(), day(5));
    // The date stays on day 5, but Werte now holds day 12's numbers at indices 1..5 and its chance
    // 3 at index 7.
    EXPECT_EQ(current.Werte, (std::array<int, 9>{0, 7, 8, 9, 10, 45, 0, 3, 0}));
    // The last comparison was the pair 48 49 with chance 0.
    EXPECT_EQ(session.check.Uebereinstimmung, 0);
    EXPECT_FALSE(session.check.ChanceTreffer);
    EXPECT_EQ(session.check.TrefferPos, (std::array<bool, 5>{}));

    // A window that ends at the shown draw leaves the shown draw as it was.
    session.display.ziehungWaehlen(day(12));
    const numora::AktuelleZiehung shown = session.display.aktuelleZiehung();
    statistics.pairs();
    EXPECT_EQ(session.display.aktuelleZiehung().Datum, shown.Datum);
    EXPECT_EQ(session.display.aktuelleZiehung().Werte, shown.Werte);
}
