/*
 * Tests the tip slip grid and the checks on its cells. Number cells take 1 to 49, and the chance
 * cell and the hidden cell take 1 to 10 and 0 to 10 as the cases show. Each row has a lock that
 * decides whether clearing the slip skips it. Rows can be written from numbers and read back. The
 * control names follow a fixed layout.
 */
#include "numora/slip/TTippSchein.h"

#include "numora/slip/CellValidation.h"

#include <gtest/gtest.h>

using numora::Colour;
using numora::TTippSchein;

TEST(CellValidation, KeepsOnlyCanonicalValuesInRange) {
    struct Case {
        const char* typed;
        const char* number;
        const char* chance;
    };
    // Canonical values only: a leading zero or blank is dropped, and 49 passes as a number but not
    // as a chance. Out-of-range values, signs, trailing letters and overflowing digit runs all
    // give an empty cell.
    const Case cases[] = {
        {"07", "7", "7"},        {"49", "49", ""}, {"50", "", ""}, {"0", "", ""},
        {"-3", "", ""},          {"abc", "", ""},  {"", "", ""},   {"10", "10", "10"},
        {"11", "11", ""},        {"1", "1", "1"},  {"4x", "", ""}, {" 5", "5", "5"},
        {"99999999999", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numora::CellValidation::numberCell(c.typed), c.number) << c.typed;
        EXPECT_EQ(numora::CellValidation::chanceCell(c.typed), c.chance) << c.typed;
    }
}

// The same text is judged by its column: 45 is a valid number but no valid chance, and the hidden
// cell turns "09" into "9".
TEST(TTippSchein, CellsOfEachColumnAreValidatedByTheirRange) {
    TTippSchein slip;
    slip.setCell(0, 4, "45");
    slip.setCell(0, TTippSchein::kChanceCell, "45");
    slip.setCell(0, TTippSchein::kHiddenCell, "09");
    EXPECT_EQ(slip.cell(0, 4), "45");
    EXPECT_EQ(slip.cell(0, TTippSchein::kChanceCell), "");
    EXPECT_EQ(slip.cell(0, TTippSchein::kHiddenCell), "9");
}

TEST(TTippSchein, LabelClickTogglesTheLock) {
    TTippSchein slip;
    EXPECT_FALSE(slip.isLocked(3));
    slip.toggleLock(3);
    EXPECT_TRUE(slip.isLocked(3));
    EXPECT_EQ(slip.row(3).tippLabelColour, Colour::Red);
    slip.toggleLock(3);
    EXPECT_FALSE(slip.isLocked(3));
    EXPECT_EQ(slip.row(3).tippLabelColour, Colour::WindowText);
}

TEST(TTippSchein, RowsReadAndWriteAsNumbers) {
    TTippSchein slip;
    // The written row fills the number cells, puts 0 in the hidden cell, and sets the sum label to
    // 4+8+15+16+23 = 66. readRow fails as soon as one number cell is emptied with setCellRaw,
    // which bypasses the input check.
    slip.writeRow(2, {{4, 8, 15, 16, 23}, 7, 0, false});
    EXPECT_EQ(slip.cell(2, 0), "4");
    EXPECT_EQ(slip.cell(2, TTippSchein::kHiddenCell), "0");
    EXPECT_EQ(slip.row(2).sumLabel, "66");
    ASSERT_TRUE(slip.readRow(2));
    EXPECT_EQ(slip.readRow(2)->Zahlen, (std::array<std::uint8_t, 5>{4, 8, 15, 16, 23}));
    slip.setCellRaw(2, 3, "");
    EXPECT_FALSE(slip.readRow(2));
    slip.clearRow(2);
    EXPECT_EQ(slip.cell(2, 0), "");
}

// The names do not run in one sequence. Row 0 uses Edit1 to Edit6 for its first six cells but
// Edit93 for its seventh, and row 6 starts at Edit43.
TEST(TTippSchein, ControlNamesFollowTheGridLayout) {
    EXPECT_EQ(TTippSchein::cellName(0, 0), "Edit1");
    EXPECT_EQ(TTippSchein::cellName(0, 5), "Edit6");
    EXPECT_EQ(TTippSchein::cellName(0, 6), "Edit93");
    EXPECT_EQ(TTippSchein::cellName(6, 0), "Edit43");
    EXPECT_EQ(TTippSchein::cellName(8, 0), "Edit56");
    EXPECT_EQ(TTippSchein::cellName(11, 5), "Edit79");
    EXPECT_EQ(TTippSchein::cellName(11, 6), "Edit104");
    EXPECT_EQ(TTippSchein::tippLabelName(1), "Label30");
    EXPECT_EQ(TTippSchein::tippLabelName(9), "Label61");
    EXPECT_EQ(TTippSchein::hitsLabelName(8), "Label65");
    EXPECT_EQ(TTippSchein::sumLabelName(6), "Label49");
    EXPECT_EQ(TTippSchein::editButtonName(11), "Tipp12Edit");
    EXPECT_EQ(TTippSchein::tippLabelCaption(9), "10. Tipp");
}

TEST(TTippSchein, ClearingTheSlipSkipsLockedRows) {
    numora::TTippSchein slip;
    for (int r : {0, 1}) {
        for (int c = 0; c < numora::TTippSchein::kCells; ++c)
            slip.setCell(r, c, std::to_string(c + 1));
        slip.row(r).cellColours[0] = numora::Colour::Lime;
        slip.row(r).hitsLabel = "3 Treffer";
        slip.row(r).sumLabel = "15";
    }
    slip.setLocked(1, true);
    // Takes a copy of the locked row before clearing, so the row can be compared cell for cell and
    // colour for colour afterwards.
    const numora::TTippSchein::Row locked = slip.row(1);

    slip.clearUnlockedRows();

    for (int c = 0; c < numora::TTippSchein::kCells; ++c)
        EXPECT_EQ(slip.cell(0, c), "");
    EXPECT_EQ(slip.row(0).cellColours[0], numora::Colour::Window);
    EXPECT_EQ(slip.row(0).hitsLabel, "");
    EXPECT_EQ(slip.row(0).sumLabel, "");
    EXPECT_EQ(slip.row(1).cells, locked.cells);
    EXPECT_EQ(slip.row(1).cellColours, locked.cellColours);
    EXPECT_EQ(slip.row(1).hitsLabel, "3 Treffer");
    EXPECT_EQ(slip.row(1).sumLabel, "15");
}
