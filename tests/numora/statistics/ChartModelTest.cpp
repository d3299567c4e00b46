#include "numora/statistics/ChartModel.h"

#include <gtest/gtest.h>

using numora::ChartModel;
using Bounds = numora::ChartModel::AxisBounds;

TEST(ChartModelTest, AutomaticAxisSpansTheBarsFromTheirZeroOrigin) {
    ChartModel chart;
    EXPECT_TRUE(chart.leftAxisAutomatic());
    EXPECT_EQ(chart.leftAxisBounds(), (Bounds{0, 0}));
    chart.addBar(1, 7);
    chart.addBar(2, 3);
    EXPECT_EQ(chart.leftAxisBounds(), (Bounds{0, 7}));
    chart.addBar(3, -2);
    EXPECT_EQ(chart.leftAxisBounds(), (Bounds{-2, 7}));
}

TEST(ChartModelTest, FixedAxisKeepsWhatWasSetUntilMadeAutomatic) {
    ChartModel chart;
    chart.addBar(1, 300);
    chart.addBar(2, 255);
    chart.fixLeftAxis(0, 255, 300);
    EXPECT_FALSE(chart.leftAxisAutomatic());
    EXPECT_EQ(chart.leftAxisBounds(), (Bounds{255, 300}));
    // A smaller statistic after a larger one reads its own bounds.
    chart.clear();
    chart.addBar(1, 4);
    chart.fixLeftAxis(-100, 1, 4);
    EXPECT_EQ(chart.leftAxisBounds(), (Bounds{1, 4}));
    // The calculation raises a bar; a fixed axis does not follow it.
    chart.setYValue(0, 1004);
    EXPECT_EQ(chart.leftAxisBounds(), (Bounds{1, 4}));
    chart.setLeftAxisAutomatic(true);
    EXPECT_EQ(chart.leftAxisBounds(), (Bounds{0, 1004}));
}
