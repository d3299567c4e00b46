/*
 * Runs each statistic through StatisticRunner over the full imported history, with Startdatum on
 * the first draw's day and the picker on the last draw's day. It compares the results with totals
 * and bounds known for that history. run returns the sum of all bar heights, which for count
 * statistics equals the number of counted draws or drawn values.
 */
#include "StatisticsFixture.h"
#include "support/OperatorHistory.h"

#include <numeric>

using Kind = numora::StatisticRunner::Kind;
using Bounds = numora::ChartModel::AxisBounds;

namespace {

// All 2,797 draws of the operator's files, 06.10.2008 .. 19.08.2026.
class RealHistoryStatisticsTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // The session works on files inside the temporary folder.
    numora::NumoraSession session{folder.path()};

    void SetUp() override {
        testsupport::importOperatorHistory(session.drawFile);
        // Startdatum falls on the first draw's day, so the inclusive statistics count 2797 draws
        // and the exclusive ones 2796.
        session.Startdatum = numora::DayCount::fromCivil(2008, 10, 6);
        session.display.setPickerDay(numora::DayCount::fromCivil(2026, 8, 19));
    }
    double run(Kind kind) {
        numora::StatisticRunner::run(kind, session.statisticsParts());
        double total = 0;
        for (const numora::ChartModel::Bar& bar : session.chart.bars())
            total += bar.Y;
        return total;
    }
};

} // namespace

TEST_F(RealHistoryStatisticsTest, CountsAgreeWithTheHistorysKnownFigures) {
    // Five numbers per draw give 5 times the number of draws.
    EXPECT_EQ(run(Kind::Frequency), 5 * 2797);
    EXPECT_EQ(session.chart.leftAxisBounds(), (Bounds{255, 327}));
    EXPECT_EQ(session.chart.bottomAxisTitle(),
              "Zahlenverteilung     Ziehungen: 2797    Quersumme: 125");

    EXPECT_EQ(run(Kind::Chance), 2797);
    EXPECT_EQ(session.chart.leftAxisBounds(), (Bounds{254, 309}));

    // The first draw lies on Startdatum, which the exclusive statistics leave out.
    EXPECT_EQ(run(Kind::CrossSum), 2796);
    EXPECT_EQ(session.chart.bottomAxisTitle(),
              "Quersummenverteilung     Ziehungen2796    Quersumme: 125");

    run(Kind::Overdue);
    for (int number : {14, 18, 21, 26, 44}) // the last draw
        EXPECT_EQ(session.chart.yValue(static_cast<std::size_t>(number - 1)), 1) << number;
    EXPECT_EQ(session.chart.leftAxisMinimum(), 1);

    run(Kind::ChanceOverdue);
    EXPECT_EQ(session.chart.yValue(6), 1); // chance 7 of the last draw

    EXPECT_EQ(run(Kind::Pairs), 1178);
    EXPECT_EQ(session.chart.bottomAxisTitle(), "Ziehungen: 2796   Paare gefunden:1178");
    const double quads = run(Kind::Quads);
    EXPECT_EQ(session.chart.bottomAxisTitle(),
              "Ziehungen: 2796   Vierer gefunden:" + std::to_string(int(quads)));
    // The quad chart's axis starts at 0 and ends at its own maximum.
    EXPECT_EQ(session.chart.leftAxisBounds(), (Bounds{0, session.chart.leftAxisMaximum()}));
    EXPECT_GT(session.chart.leftAxisMaximum(), 0);
}
