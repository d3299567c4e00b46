/*
 * Computes each control's rectangle from the bar width alone: the strip across the top; row 1 with
 * the favourite at the left, Go and Stop anchored from the right edge and the address box filling
 * between; row 2 with buttons chained left to right from each previous right edge, then Status and
 * WebProgress sharing the rest. spanning and the max in the status width keep computed widths at
 * zero or more on narrow bars.
 */
#include "klickrun/host/BottomBarLayout.h"

#include <algorithm>

namespace klickrun {

namespace {

using Rect = BottomBarLayout::Rect;
using Size = BottomBarLayout::Size;

// Between buttons of one group, and between groups.
constexpr int kGap = 2;
constexpr int kGroupGap = 8;
constexpr int kGoStopGap = 5;
constexpr int kAddressToGo = 20;
constexpr int kRightMargin = 10;

Rect at(int left, int top, Size size) {
    return {left, top, size.width, size.height};
}

// A rectangle from `left` to `right`, never of negative width.
Rect spanning(int left, int right, int top, int height) {
    return {left, top, std::max(0, right - left), height};
}

void layoutRow1(BottomBarLayout::Geometry& g, int barWidth, const BottomBarLayout::Controls& c) {
    const int top = BottomBarLayout::kRow1Top;
    g.SpeedButton2 = at(BottomBarLayout::kLeftMargin, top, c.favourite);
    // Go sits the margin and both button widths in from the edge: at width 800 with the designed
    // sizes Go starts at 800-10-50-50 = 690 and Stop at 740+5 = 745.
    g.Go = at(barWidth - kRightMargin - c.stop.width - c.go.width, top, c.go);
    g.Stop = at(g.Go.right() + kGoStopGap, top, c.stop);
    // The address box runs from 8 px after the favourite to 20 px before Go: at width 800 from 39
    // to 670, 631 wide.
    g.Address = spanning(g.SpeedButton2.right() + kGroupGap, g.Go.left - kAddressToGo, top,
                         c.addressHeight);
}

void layoutRow2Buttons(BottomBarLayout::Geometry& g, const BottomBarLayout::Controls& c) {
    const int top = BottomBarLayout::kRow2Top;
    g.BitBtn1 = at(BottomBarLayout::kLeftMargin, top, c.record);
    g.BitBtn2 = at(g.BitBtn1.right() + kGap, top, c.execute);
    g.BitBtn3 = at(g.BitBtn2.right() + kGap, top, c.automat);
    // The three toggles share one size and follow BitBtn3 after a group gap; with designed sizes
    // Panel1 ends at 386.
    g.SpeedButton3 = at(g.BitBtn3.right() + kGroupGap, top, c.toggle);
    g.SpeedButton4 = at(g.SpeedButton3.right() + kGap, top, c.toggle);
    g.SpeedButton5 = at(g.SpeedButton4.right() + kGap, top, c.toggle);
    g.Panel1 = at(g.SpeedButton5.right() + kGroupGap, top, c.panel1);
}

void layoutRow2Status(BottomBarLayout::Geometry& g, int barWidth,
                      const BottomBarLayout::Controls& c) {
    const int top = BottomBarLayout::kRow2Top;
    const int statusLeft = g.Panel1.right() + 10;
    // Status takes two thirds of what is left, dividing first: at width 800 it starts at 396,
    // (800-396)/3 = 134, times 2 gives 268, ending at 664.
    const int statusWidth = std::max(0, (barWidth - statusLeft) / 3 * 2);
    g.Status = {statusLeft, top, statusWidth, c.statusHeight};
    // The progress bar fills from 10 px after Status to kRightMargin before the edge, 674 to 790
    // at width 800.
    g.WebProgress = spanning(g.Status.right() + 10, barWidth - kRightMargin, top, c.progressHeight);
}

} // namespace

BottomBarLayout::Geometry BottomBarLayout::layout(int barWidth, const Controls& controls) {
    Geometry g;
    // The strip spans the bar less kStripMargin on each side and is exactly the collapsed height.
    g.SpeedButton1 = spanning(kStripMargin, barWidth - kStripMargin, 0, kCollapsedHeight);
    layoutRow1(g, barWidth, controls);
    layoutRow2Buttons(g, controls);
    // Status is placed after Panel1, so layoutRow2Buttons must run first.
    layoutRow2Status(g, barWidth, controls);
    return g;
}

BottomBarLayout::Geometry BottomBarLayout::layout(int barWidth) {
    return layout(barWidth, Controls{});
}

// Any height at or below the collapsed one expands, anything taller collapses: 5 gives 60, 60
// gives 5, 0 gives 60.
int BottomBarLayout::toggledHeight(int currentHeight) {
    return currentHeight <= kCollapsedHeight ? kExpandedHeight : kCollapsedHeight;
}

} // namespace klickrun
