#include "StatisticsFixture.h"

using statisticstest::day;
using Kind = numora::StatisticRunner::Kind;

namespace {

class StatisticsWindowTest : public statisticstest::StatisticsTest {
protected:
    struct Result {
        std::vector<numora::ChartModel::Bar> bars;
        numora::ChartModel::AxisBounds axis;
        bool operator==(const Result&) const = default;
    };
    Result resultFor(Kind kind, int startdatum, int enddatum) {
        setWindow(startdatum, enddatum);
        run(kind);
        return Result{session.chart.bars(), session.chart.leftAxisBounds()};
    }
};

} // namespace

// The draws lie on the 5th, 7th, 10th, 12th and 14th. Moving a bound across a
// day without a draw changes nothing; moving it across a draw day shows
// whether that day belongs to the window.
TEST_F(StatisticsWindowTest, EachStatisticHasItsOwnStartAndEndsAtEnddatum) {
    struct Case {
        Kind kind;
        bool inclusiveStart;
    };
    const Case cases[] = {{Kind::Frequency, true}, {Kind::Chance, true},
                          {Kind::Overdue, false},  {Kind::CrossSum, false},
                          {Kind::Pairs, false},    {Kind::Triples, false},
                          {Kind::Quads, false},    {Kind::ChanceOverdue, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const Result onStartDay = resultFor(c.kind, day(7), day(12));
        const Result dayBefore = resultFor(c.kind, day(6), day(12));
        const Result dayAfter = resultFor(c.kind, day(8), day(12));
        EXPECT_EQ(onStartDay == dayBefore, c.inclusiveStart);
        EXPECT_EQ(onStartDay == dayAfter, !c.inclusiveStart);

        // The draw on Enddatum counts, the one after it never does.
        EXPECT_EQ(resultFor(c.kind, day(7), day(13)), onStartDay);
        EXPECT_NE(resultFor(c.kind, day(7), day(11)), onStartDay);
        EXPECT_NE(resultFor(c.kind, day(7), day(14)), onStartDay);
    }
}
