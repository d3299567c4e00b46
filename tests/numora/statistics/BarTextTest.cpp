#include "numora/statistics/BarText.h"

#include "StatisticsFixture.h"

#include <stdexcept>

using numora::BarText;
using numora::ChartModel;

namespace {

class BarTextTest : public statisticstest::StatisticsTest {};

} // namespace

// Each statistic names its keys; the runs name their numbers, and a run that
// would pass 49 only its start.
TEST_F(BarTextTest, EveryStatisticsBarNamesItsKeyAndValue) {
    const struct {
        Kind kind;
        std::size_t index;
        const char* text;
    } cases[] = {
        {Kind::Frequency, 9, "Zahl 10: 3"},         {Kind::Overdue, 9, "Zahl 10: 1"},
        {Kind::CrossSum, 0, "Quersumme 79: 1"},     {Kind::Chance, 2, "n° CHANCE 3: 2"},
        {Kind::ChanceOverdue, 2, "n° CHANCE 3: 1"}, {Kind::Pairs, 6, "Paar 7, 8: 1"},
        {Kind::Triples, 6, "Dreier 7, 8, 9: 1"},    {Kind::Quads, 6, "Vierer 7, 8, 9, 10: 1"},
        {Kind::Quads, 46, "Vierer ab 47: 0"},       {Kind::Quads, 48, "Vierer ab 49: 0"},
    };
    for (const auto& c : cases) {
        run(c.kind);
        EXPECT_EQ(BarText::text(session.chart, c.index), c.text);
    }
}

// Bars that another feature leaves (the history search, the calculation's
// marks) are named by their plain key; a value need not be whole.
TEST(BarText, PlainKeysAndFractionalValues) {
    ChartModel chart;
    chart.setKeys(ChartModel::Keys::Pair);
    chart.clear();
    chart.addBar(3, 2.5);
    chart.addBar(4, -100);
    EXPECT_EQ(BarText::text(chart, 0), "3: 2,50");
    EXPECT_EQ(BarText::text(chart, 1), "4: -100");
    EXPECT_THROW(BarText::text(chart, 2), std::out_of_range);
}
