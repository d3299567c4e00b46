/*
 * Checks the bottom bar's geometry from BottomBarLayout::layout, given the bar's width and
 * optionally the sizes of the Go and Stop buttons. Go and Stop are placed from the right edge, the
 * address box ends before Go, and Status and WebProgress share the space right of Panel1. The
 * tests also check that rows stay inside the expanded bar, that narrow bars give no negative
 * widths, and that the strip height toggles between two values.
 */
#include "klickrun/host/BottomBarLayout.h"

#include <gtest/gtest.h>

namespace klickrun {
namespace {

using Rect = BottomBarLayout::Rect;

class BottomBarWidths : public testing::TestWithParam<int> {};

// The rules that follow the bar's width, for any width and control sizes.
TEST_P(BottomBarWidths, PlaceTheControlsFromTheRightEdge) {
    const int width = GetParam();
    BottomBarLayout::Controls controls;
    controls.go = {40, 22};
    controls.stop = {57, 22};
    const auto g = BottomBarLayout::layout(width, controls);

    // At width 800 this traces to Go.left 693, Stop.left 738 and Stop.right 795, which is 800 - 5.
    EXPECT_EQ(g.Go.left, width - 10 - 57 - 40);
    EXPECT_EQ(g.Stop.left, g.Go.right() + 5);
    EXPECT_EQ(g.Stop.right(), width - 5);
    EXPECT_EQ(g.Address.right(), g.Go.left - 20);
    EXPECT_EQ(g.SpeedButton1.left, BottomBarLayout::kStripMargin);
    EXPECT_EQ(g.SpeedButton1.right(), width - BottomBarLayout::kStripMargin);
    EXPECT_EQ(g.Status.left, g.Panel1.right() + 10);
    // Status gets two thirds of the space right of its left edge, divided by 3 before multiplying,
    // so it can come out one pixel short.
    EXPECT_EQ(g.Status.width, (width - g.Status.left) / 3 * 2);
    EXPECT_EQ(g.WebProgress.left, g.Status.right() + 10);
    EXPECT_EQ(g.WebProgress.right(), width - 10);
}

INSTANTIATE_TEST_SUITE_P(UsualWidths, BottomBarWidths, testing::Values(800, 1023, 1024, 1920));

TEST(BottomBarLayout, DivisionByThreeIsAnIntegerDivision) {
    // 1001 - 396 = 605 remain; 605 / 3 * 2 = 402, where two thirds would round to 403.
    const auto g = BottomBarLayout::layout(1001);
    ASSERT_EQ(g.Status.left, 396);
    EXPECT_EQ(g.Status.width, 402);
    // WebProgress starts 10 past Status (396 + 402 + 10 = 808) and ends 10 before the edge (1001 -
    // 10 = 991), so its width is 183.
    EXPECT_EQ(g.WebProgress, (Rect{808, BottomBarLayout::kRow2Top, 183, 17}));
}

TEST(BottomBarLayout, RowsFitInTheBarBelowTheStripWithoutOverlap) {
    const auto g = BottomBarLayout::layout(1024);
    // The strip runs from 1 to 1023 at width 1024, so kStripMargin shows as 1 here, and the strip
    // is 5 pixels high.
    EXPECT_EQ(g.SpeedButton1, (Rect{1, 0, 1022, 5}));
    const Rect row1[] = {g.SpeedButton2, g.Address, g.Go, g.Stop};
    const Rect row2[] = {g.BitBtn1,      g.BitBtn2, g.BitBtn3, g.SpeedButton3, g.SpeedButton4,
                         g.SpeedButton5, g.Panel1,  g.Status,  g.WebProgress};
    for (const auto& row : {std::vector<Rect>(std::begin(row1), std::end(row1)),
                            std::vector<Rect>(std::begin(row2), std::end(row2))}) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_GE(row[i].top, BottomBarLayout::kCollapsedHeight);
            EXPECT_LE(row[i].top + row[i].height, BottomBarLayout::kExpandedHeight);
            if (i > 0) {
                // Strictly less than: neighbours in a row may not touch, and each must lie right
                // of the one before.
                EXPECT_LT(row[i - 1].right(), row[i].left) << "control " << i;
            }
        }
    }
    // Row 1 must end at or above the top of row 2.
    EXPECT_LE(g.SpeedButton2.top + g.SpeedButton2.height, g.BitBtn1.top);
}

TEST(BottomBarLayout, ANarrowBarGivesNoNegativeWidths) {
    const auto g = BottomBarLayout::layout(100);
    EXPECT_EQ(g.Address.width, 0);
    EXPECT_EQ(g.Status.width, 0);
    EXPECT_EQ(g.WebProgress.width, 0);
    // At width 0 the strip's width would be negative after both margins, so it is clamped to 0.
    EXPECT_EQ(BottomBarLayout::layout(0).SpeedButton1.width, 0);
}

TEST(BottomBarLayout, TheStripTogglesBetweenSixtyAndFivePixels) {
    EXPECT_EQ(BottomBarLayout::toggledHeight(60), 5);
    EXPECT_EQ(BottomBarLayout::toggledHeight(5), 60);
}

} // namespace
} // namespace klickrun
