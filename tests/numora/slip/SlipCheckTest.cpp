/*
 * Tests how a tip row is compared with a draw. Zettelcheck counts number hits and the chance hit
 * for five numbers, taken either as texts or as integers. Komplettcheck walks a whole slip: it
 * sorts and colours cells, writes the hit and sum labels, fills Trefferstatistik, calls onWin, and
 * returns a result for the best row. Most tests share kDraw, whose numbers are 3, 12, 22, 30 and
 * 41 with chance 4. The last test checks that SlipWinnings gives no rank to a row that repeats a
 * number and names that row in its refusals.
 */
#include "numora/slip/SlipCheck.h"
#include "numora/slip/SlipWinnings.h"

#include <gtest/gtest.h>

using numora::AktuelleZiehung;
using numora::Colour;
using numora::SlipCheck;
using numora::TTippSchein;

namespace {

// Werte holds the five drawn numbers at indices 1 to 5 and the chance at index 7. Datum is set to
// a fixed value that no test here reads.
AktuelleZiehung drawOf(std::array<int, 5> numbers, int chance) {
    AktuelleZiehung draw;
    draw.Datum = 39727;
    for (int k = 0; k < 5; ++k)
        draw.Werte[static_cast<std::size_t>(k + 1)] = numbers[static_cast<std::size_t>(k)];
    draw.Werte[7] = chance;
    return draw;
}

// Goes through setCell, so each text passes the same input check as a typed cell. Only the five
// number cells and the chance cell are filled.
void typeRow(TTippSchein& slip, int r, std::array<const char*, 6> cells) {
    for (int c = 0; c < 6; ++c)
        slip.setCell(r, c, cells[static_cast<std::size_t>(c)]);
}

const AktuelleZiehung kDraw = drawOf({3, 12, 22, 30, 41}, 4);

} // namespace

// The tip numbers 3, 12 and 30 are drawn, at tip positions 1, 3 and 4, so the count is 3. The
// chance 4 matches, and nothing sets Zusatztreffer.
TEST(Zettelcheck, CountsHitsAndChance) {
    SlipCheck check;
    check.Zettelcheck(kDraw, {"7", "3", "45", "12", "30"}, "4");
    EXPECT_EQ(check.Uebereinstimmung, 3);
    EXPECT_EQ(check.TrefferPos, (std::array<bool, 5>{false, true, false, true, true}));
    EXPECT_TRUE(check.ChanceTreffer);
    EXPECT_FALSE(check.Zusatztreffer);
}

// A zero tip never matches, even against a drawn zero chance. The second call shows that an empty
// text ends the comparison.
TEST(Zettelcheck, ZeroNeverMatchesAndAnEmptyTextStopsTheComparison) {
    SlipCheck check;
    check.Zettelcheck(kDraw, {"0", "0", "0", "0", "0"}, "0");
    EXPECT_EQ(check.Uebereinstimmung, 0);
    EXPECT_FALSE(check.ChanceTreffer);
    // Only Z1 and Z2 against the first drawn number count before the third
    // text fails, and the drawn 3 counts once.
    check.Zettelcheck(kDraw, {"3", "3", "", "12", "22"}, "4");
    EXPECT_EQ(check.Uebereinstimmung, 1);
    EXPECT_EQ(check.TrefferPos, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_FALSE(check.ChanceTreffer);
}

// The label is the hit count, with " + n°" added only for 0 or 5 hits with the chance. It turns
// red, and onWin fires, for two hits or more, or for no hits with the chance. One hit with the
// chance stays black and silent. The chance cell turns red whenever it matches, in every case.
TEST(Komplettcheck, ShowsEachHitClassAsDesigned) {
    struct Case {
        std::array<const char*, 6> row;
        const char* label;
        Colour font;
        bool sound;
    };
    const Case cases[] = {
        {{"1", "2", "4", "5", "6", "1"}, "0", Colour::Black, false},
        {{"1", "2", "4", "5", "6", "4"}, "0 + n°", Colour::Red, true},
        {{"3", "2", "4", "5", "6", "1"}, "1", Colour::Black, false},
        {{"3", "2", "4", "5", "6", "4"}, "1", Colour::Black, false},
        {{"3", "12", "4", "5", "6", "1"}, "2", Colour::Red, true},
        {{"3", "12", "22", "30", "6", "4"}, "4", Colour::Red, true},
        {{"3", "12", "22", "30", "41", "1"}, "5", Colour::Red, true},
        {{"3", "12", "22", "30", "41", "4"}, "5 + n°", Colour::Red, true},
    };
    for (const Case& c : cases) {
        TTippSchein slip;
        typeRow(slip, 0, c.row);
        SlipCheck check;
        int sounds = 0;
        check.onWin = [&] { ++sounds; };
        check.Komplettcheck(slip, kDraw, true);
        EXPECT_EQ(slip.row(0).hitsLabel, c.label) << c.label;
        EXPECT_EQ(slip.row(0).hitsLabelColour, c.font) << c.label;
        EXPECT_EQ(sounds, c.sound ? 1 : 0) << c.label;
        const bool chanceHit = std::string(c.row[5]) == "4";
        EXPECT_EQ(slip.row(0).cellColours[TTippSchein::kChanceCell],
                  chanceHit ? Colour::Red : Colour::Window);
    }
}

// Row 0 (7 3 45 12 30, chance 4) is sorted to 3 7 12 30 45, its hits 3, 12 and 30 turn Lime, and
// its sum is 97. Row 1 has only the hit 22 and a wrong chance. Trefferstatistik is indexed by hit
// count and then by chance hit, so it gets one entry at [3][1] and one at [1][0].
TEST(Komplettcheck, SortsMarksAndReturnsTheBestRow) {
    TTippSchein slip;
    typeRow(slip, 0, {"7", "3", "45", "12", "30", "4"});
    typeRow(slip, 1, {"1", "2", "4", "5", "22", "9"});
    slip.row(5).sumLabel = "99";
    SlipCheck check;
    const int best = check.Komplettcheck(slip, kDraw, true);
    EXPECT_EQ(best, 301);
    // Row 5 has no numbers, so only its sum label is set beforehand. That lets the test show the
    // label survives.
    const TTippSchein::Row& row = slip.row(0);
    EXPECT_EQ((std::array<std::string, 5>{row.cells[0], row.cells[1], row.cells[2], row.cells[3],
                                          row.cells[4]}),
              (std::array<std::string, 5>{"3", "7", "12", "30", "45"}));
    EXPECT_EQ((std::array<Colour, 5>{row.cellColours[0], row.cellColours[1], row.cellColours[2],
                                     row.cellColours[3], row.cellColours[4]}),
              (std::array<Colour, 5>{Colour::Lime, Colour::Window, Colour::Lime, Colour::Lime,
                                     Colour::Window}));
    EXPECT_EQ(row.sumLabel, "97");
    EXPECT_EQ(row.hitsLabel, "3");
    // An empty row: label cleared, cells white, sum label kept.
    EXPECT_EQ(slip.row(5).hitsLabel, "");
    EXPECT_EQ(slip.row(5).sumLabel, "99");
    EXPECT_EQ(check.Trefferstatistik[3][1], 1);
    EXPECT_EQ(check.Trefferstatistik[1][0], 1);
}

// The first call fills the statistic. The call with the flag off returns 0 and leaves the
// statistic cleared, not holding the earlier counts.
TEST(Komplettcheck, DoesNothingWithoutAutoPruefungButClearsTheStatistic) {
    TTippSchein slip;
    typeRow(slip, 0, {"7", "3", "45", "12", "30", "4"});
    SlipCheck check;
    check.Komplettcheck(slip, kDraw, true);
    EXPECT_EQ(check.Komplettcheck(slip, kDraw, false), 0);
    EXPECT_EQ(check.Trefferstatistik[3][1], 0);
}

// A drawn number counts once, however often the tip or a damaged draw
// holds it; a row that repeats a number shows its hits but wins nothing.
TEST(Komplettcheck, ADrawnNumberCountsOnceAndARepeatingRowWinsNothing) {
    // Five tips of 14 match the single drawn 14 once, at the first position only. The text and
    // integer overloads agree.
    const AktuelleZiehung draw = drawOf({14, 18, 21, 26, 44}, 7);
    SlipCheck check;
    check.Zettelcheck(draw, {"14", "14", "14", "14", "14"}, "7");
    EXPECT_EQ(check.Uebereinstimmung, 1);
    EXPECT_EQ(check.TrefferPos, (std::array<bool, 5>{true, false, false, false, false}));
    check.Zettelcheck(draw, std::array<int, 5>{14, 14, 14, 14, 14}, 7);
    EXPECT_EQ(check.Uebereinstimmung, 1);
    EXPECT_EQ(check.TrefferPos, (std::array<bool, 5>{true, false, false, false, false}));

    // Against the damaged draw 7 7 8 9 10, the tip 7 7 7 8 9 counts 7 once plus 8 and 9, which
    // gives 3.
    const AktuelleZiehung damaged = drawOf({7, 7, 8, 9, 10}, 1);
    check.Zettelcheck(damaged, {"7", "7", "7", "8", "9"}, "1");
    EXPECT_EQ(check.Uebereinstimmung, 3);
    check.Zettelcheck(damaged, std::array<int, 5>{7, 7, 7, 8, 9}, 1);
    EXPECT_EQ(check.Uebereinstimmung, 3);

    // Row 0 has no hits and a wrong chance, so it lands in Trefferstatistik[0][0]. Row 1 repeats
    // 14: it shows one hit in black, makes no sound, adds nothing to the statistic, and the
    // returned best is 0.
    TTippSchein slip;
    typeRow(slip, 0, {"1", "2", "3", "4", "5", "1"});
    typeRow(slip, 1, {"14", "14", "14", "14", "14", "7"});
    int sounds = 0;
    check.onWin = [&] { ++sounds; };
    EXPECT_EQ(check.Komplettcheck(slip, draw, true), 0);
    EXPECT_EQ(slip.row(1).hitsLabel, "1");
    EXPECT_EQ(slip.row(1).hitsLabelColour, Colour::Black);
    EXPECT_EQ(sounds, 0);
    EXPECT_EQ(check.Trefferstatistik[1][1], 0);
    EXPECT_EQ(check.Trefferstatistik[0][0], 1); // row 1 only

    // Even four real hits (14, 18, 21, 26) give no win while 14 appears twice in the row.
    typeRow(slip, 1, {"14", "14", "18", "21", "26", "7"});
    EXPECT_EQ(check.Komplettcheck(slip, draw, true), 0);
    EXPECT_EQ(slip.row(1).hitsLabel, "4");
    EXPECT_EQ(sounds, 0);
}

// The first row matches all five numbers and the chance, so it gets rank 1. The repeating row gets
// no rank and records 14 as the repeated number, and the refusal text counts rows from 1.
TEST(SlipWinnings, ARowWithARepeatedNumberHasNoRankAndIsNamed) {
    const AktuelleZiehung draw = drawOf({14, 18, 21, 26, 44}, 7);
    TTippSchein slip;
    typeRow(slip, 0, {"14", "18", "21", "26", "44", "7"});
    typeRow(slip, 1, {"14", "14", "14", "14", "14", "7"});
    const numora::SlipWinnings winnings = numora::SlipWinnings::evaluate(slip, draw, nullptr);
    ASSERT_TRUE(winnings.rows[0] && winnings.rows[1]);
    EXPECT_EQ(winnings.rows[0]->rank, 1);
    EXPECT_EQ(winnings.rows[1]->rank, std::nullopt);
    EXPECT_EQ(winnings.rows[1]->repeatedNumber, 14);
    EXPECT_EQ(winnings.winningRows, 1);
    EXPECT_EQ(winnings.refusals(), std::vector<std::string>{"Reihe 2: Zahl 14 mehrfach"});
}
