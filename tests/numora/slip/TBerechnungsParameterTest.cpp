/*
 * Tests the calculation settings: their default positions and ranges, and the values derived from
 * them. It also checks that all control names are unique, that the radio buttons exclude each
 * other, and that the even/odd minimums and overlap bounds are coupled only after their
 * mouse-event handlers run.
 */
#include "numora/slip/TBerechnungsParameter.h"

#include <gtest/gtest.h>
#include <set>

using numora::TBerechnungsParameter;

// The derived values are not the raw positions. Position 13 of UpDown8 gives 12 rows, and position
// 0 of UpDown7 gives 1000 runs.
TEST(TBerechnungsParameter, DesignDefaultsAndRanges) {
    TBerechnungsParameter p;
    EXPECT_EQ(p.AnzahlReihen(), 5);
    EXPECT_EQ(p.MaxLaeufe(), 50000);
    EXPECT_EQ(p.UpDown18.maximum(), 128);
    EXPECT_EQ(p.UpDown1.position(), 50);
    EXPECT_EQ(p.UpDown2.position(), 200);
    EXPECT_TRUE(p.RadioButton2);
    p.UpDown8.setPosition(13);
    EXPECT_EQ(p.AnzahlReihen(), 12);
    p.UpDown7.setPosition(0);
    EXPECT_EQ(p.MaxLaeufe(), 1000);
}

TEST(TBerechnungsParameter, NamesAreUniqueAndComplete) {
    TBerechnungsParameter p;
    std::set<std::string> names;
    // Both the spinner names and their edit names go into one set, so any clash with a check name
    // also fails.
    for (const auto& upDown : p.upDowns()) {
        EXPECT_TRUE(names.insert(upDown.name).second) << upDown.name;
        EXPECT_TRUE(names.insert(upDown.editName).second) << upDown.editName;
    }
    for (const auto& check : p.checks())
        EXPECT_TRUE(names.insert(check.name).second) << check.name;
    EXPECT_EQ(p.upDowns().size(), 19u);
    EXPECT_EQ(p.checks().size(), 32u);
}

TEST(TBerechnungsParameter, RadioButtonsExcludeEachOther) {
    TBerechnungsParameter p;
    p.checkRadioButton(3);
    EXPECT_FALSE(p.RadioButton1);
    EXPECT_FALSE(p.RadioButton2);
    EXPECT_TRUE(p.RadioButton3);
}

// After UpDown15Mouse runs with UpDown16 at 4, an attempt to set UpDown15 to 5 leaves it at 2.
// UpDown16Mouse then caps UpDown16 at 4.
TEST(TBerechnungsParameter, EvenAndOddMinimumsAreCoupledOnMouseEvents) {
    TBerechnungsParameter p;
    p.UpDown16.setPosition(4);
    p.UpDown15Mouse();
    p.UpDown15.setPosition(5);
    EXPECT_EQ(p.UpDown15.position(), 2);
    p.UpDown16Mouse();
    EXPECT_EQ(p.UpDown16.maximum(), 4);
}

TEST(TBerechnungsParameter, OverlapBoundsAreCoupledOnMouseEvents) {
    TBerechnungsParameter p; // UpDown3 at 2, UpDown9 at 1
    p.UpDown3MouseDown();
    p.UpDown9.setPosition(4);
    EXPECT_EQ(p.UpDown9.position(), 2);
    p.UpDown9MouseUp();
    p.UpDown3.setPosition(0);
    EXPECT_EQ(p.UpDown3.position(), 2);
}
