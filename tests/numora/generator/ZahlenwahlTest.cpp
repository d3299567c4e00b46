/*
 * Checks Zahlenwahl, the grid of numbered check boxes, in both of its modes, and also checks
 * Glueckszahl seeding. In pool mode, showPool checks the pool's numbers and puts their weights in
 * the hints. rebuildPool turns the boxes back into a pool, and saveLines and loadLines carry the
 * boxes through a file with one line per box. In row mode, showRow marks one slip row, zufallClick
 * and timerTick run the random draw, writeRow writes the checked numbers back, and endRowEdit
 * returns to pool mode. Every test shares one list, message table, generator and slip, and asserts
 * through checkedNumbers.
 */
#include "numora/generator/Zahlenwahl.h"

#include "common/ConversionError.h"
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/generator/Glueckszahl.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/texts/MessageTable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <set>

using numora::Colour;
using numora::TTippSchein;
using numora::Zahlenwahl;

namespace {

class ZahlenwahlTest : public ::testing::Test {
protected:
    Zahlenwahl list;
    numora::MessageTable messages;
    // The lambda serves as the generator's clock: the Glueckszahl test below shows that a seed
    // text which is no number takes its seed from it.
    numora::RandomGenerator random{[] { return 1u; }, 4711};
    TTippSchein slip;

    // Collects every checked box from 1 to kBoxes, so a test can compare the whole marking in one
    // assertion.
    std::set<int> checkedNumbers() const {
        std::set<int> numbers;
        for (int n = 1; n <= Zahlenwahl::kBoxes; ++n)
            if (list.box(n).checked)
                numbers.insert(n);
        return numbers;
    }
    // Writes through setCell from cell 0 on; cells past the list keep their text, which the row
    // editor test relies on for the chance cell.
    void setRow(int r, std::initializer_list<const char*> cells) {
        int c = 0;
        for (const char* text : cells)
            slip.setCell(r, c++, text);
    }
};

} // namespace

// The calculation's title comes from the message table, so it follows the
// chosen language from the first use on.
TEST_F(ZahlenwahlTest, TheCalculationTitleFollowsTheMessageTable) {
    numora::Zahlenpool pool;
    pool.append(1);
    list.showPool(pool, messages);
    EXPECT_EQ(list.caption, "Zahlen für Berechnung wählen");
    std::vector<std::string> french;
    // Copies the first 70 texts of the current table and changes only index 12, the calculation
    // title, so replace swaps just that one message.
    for (int line = 0; line < 70; ++line)
        french.push_back(messages.Meldung(line));
    french[12] = "Choisir les numéros du calcul";
    messages.replace(french);
    list.showPool(pool, messages);
    EXPECT_EQ(list.caption, "Choisir les numéros du calcul");
}

TEST_F(ZahlenwahlTest, ThePoolShowsAsCheckedBoxesWithTheirCounts) {
    numora::Zahlenpool pool;
    // append(1, 2) gives number 1 the weight 2 and the plain append(2) gives weight 1, as the
    // hints show; boxes outside the pool show 0.
    pool.append(1, 2);
    pool.append(2);
    list.showPool(pool, messages);
    EXPECT_EQ(checkedNumbers(), (std::set<int>{1, 2}));
    EXPECT_EQ(list.box(1).hint, "2");
    EXPECT_EQ(list.box(2).hint, "1");
    EXPECT_EQ(list.box(49).hint, "0");
    EXPECT_EQ(list.idleCaption, "Zufall");
    EXPECT_EQ(list.runningCaption, "Stop");

    // "&Rechnen" without changes: weight + 1 entries after an empty first place.
    const numora::Zahlenpool rebuilt = list.rebuildPool();
    // Worked count: one empty place, plus 2+1 entries for number 1 and 1+1 for number 2, makes 6.
    EXPECT_EQ(rebuilt.entries().front(), 0);
    EXPECT_EQ(rebuilt.entriesOf(1), 3);
    EXPECT_EQ(rebuilt.entriesOf(2), 2);
    EXPECT_EQ(rebuilt.count(), 6);
    EXPECT_EQ(rebuilt.distinctNumbers(), 2) << "the empty place is no number";
}

TEST_F(ZahlenwahlTest, RebuildWeighsEveryCheckedBox) {
    struct Case {
        const char* hint;
        int entries;
    };
    // Hints of 0, 1 or empty count as weight 1, giving 2 entries; -1 gives none; the leading blank
    // of " 4" is skipped, giving 5.
    const Case cases[] = {{"0", 2}, {"1", 2}, {"2", 3}, {"", 2}, {"-1", 0}, {" 4", 5}};
    for (const Case& c : cases) {
        list.box(7).checked = true;
        list.box(7).hint = c.hint;
        EXPECT_EQ(list.rebuildPool().entriesOf(7), c.entries) << '"' << c.hint << '"';
    }
    // An unchecked box adds no entries, yet rebuildPool still rewrites its empty hint to 0.
    list.box(8).checked = false;
    list.box(8).hint = "";
    EXPECT_EQ(list.rebuildPool().entriesOf(8), 0);
    EXPECT_EQ(list.box(8).hint, "0") << "an empty hint reads 0";
    // Box 9 is unchecked, but its hint is still parsed, so a text that is no number throws.
    list.box(9).hint = "abc";
    EXPECT_THROW(list.rebuildPool(), quellmar::ConversionError);
}

TEST_F(ZahlenwahlTest, ValueListsRoundTripThroughTheFile) {
    for (int n = 1; n <= Zahlenwahl::kBoxes; ++n)
        list.box(n).checked = n == 3 || n == 7;
    // Box 7 is checked with an empty hint: saveLines writes it as 1 and also sets the hint to 1,
    // while every unchecked box saves an empty line.
    list.box(3).hint = "2";
    list.box(7).hint = "";
    const std::vector<std::string> lines = list.saveLines();
    ASSERT_EQ(lines.size(), 49u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], i == 2 ? "2" : i == 6 ? "1" : "") << i + 1;
    EXPECT_EQ(list.box(7).hint, "1");

    testsupport::TempFolder folder;
    const auto file =
        folder.path() / Zahlenwahl::proposedFileName(numora::DayCount::fromCivil(2026, 3, 7));
    EXPECT_EQ(file.filename(), "20260307.qlw");
    quellmar::TextFile::writeLines(file, lines);
    Zahlenwahl loaded;
    loaded.loadLines(quellmar::TextFile::readLines(file));
    // Hints are compared only for checked boxes, since an unchecked box saves no hint.
    for (int n = 1; n <= Zahlenwahl::kBoxes; ++n) {
        EXPECT_EQ(loaded.box(n).checked, list.box(n).checked) << n;
        if (list.box(n).checked) {
            EXPECT_EQ(loaded.box(n).hint, list.box(n).hint) << n;
        }
    }
}

TEST_F(ZahlenwahlTest, AShortListUnchecksTheBoxesItLacks) {
    // Ten lines: an empty line unchecks its box, a text that is no number is kept as the hint, and
    // every box past the list is unchecked with hint 1.
    list.loadLines({"3", "", "x", "1", "1", "1", "1", "1", "1", "5"});
    EXPECT_TRUE(list.box(1).checked);
    EXPECT_FALSE(list.box(2).checked);
    EXPECT_EQ(list.box(3).hint, "x") << "taken as it is";
    EXPECT_TRUE(list.box(10).checked);
    for (int n = 11; n <= 49; ++n) {
        EXPECT_FALSE(list.box(n).checked) << n;
        EXPECT_EQ(list.box(n).hint, "1") << n;
    }
}

// "&Zufall": start, fix the picks one by one, stop; never a number twice.
TEST_F(ZahlenwahlTest, TheRandomDrawFixesPickAfterPickAndNeverRepeatsANumber) {
    list.showRow(slip, 0, messages);
    // The first click only starts the timer; no box is marked until the first tick.
    list.zufallClick();
    ASSERT_TRUE(list.timerRunning());
    EXPECT_TRUE(checkedNumbers().empty());
    std::vector<int> fixed;
    for (int pick = 1; pick <= 5; ++pick) {
        // Forty ticks per pick; each tick redraws the places not yet fixed, so after every tick
        // five distinct yellow boxes match picks().
        for (int tick = 0; tick < 40; ++tick) {
            list.timerTick(random);
            const std::set<int> checked = checkedNumbers();
            ASSERT_EQ(checked.size(), 5u);
            ASSERT_EQ(std::set<int>(list.picks().begin(), list.picks().end()), checked);
            for (std::size_t k = 0; k < fixed.size(); ++k)
                ASSERT_EQ(list.picks()[k], fixed[k]) << "a fixed pick stays";
            for (int n : checked)
                EXPECT_EQ(list.box(n).colour, Colour::Yellow);
        }
        // The caption counts the place being drawn now, so it reads 1 Stop during the first pick.
        EXPECT_EQ(list.zufallCaption, std::to_string(pick) + " Stop");
        fixed.push_back(list.picks()[static_cast<std::size_t>(pick - 1)]);
        // Each click fixes the current place; the fifth click stops the timer and restores the
        // idle caption.
        list.zufallClick();
    }
    EXPECT_FALSE(list.timerRunning());
    EXPECT_EQ(list.zufallCaption, "Zufall");
    EXPECT_EQ(std::vector<int>(list.picks().begin(), list.picks().end()), fixed);
}

// Clicks faster than the timer: the places fixed before any tick are drawn
// at the next tick, so the row still gets five different numbers.
TEST_F(ZahlenwahlTest, PicksFixedBeforeTheFirstTickAreStillDrawn) {
    list.showRow(slip, 0, messages);
    // The first click starts the timer, and the next two fix places one and two before any tick
    // has filled them.
    list.zufallClick();
    list.zufallClick();
    list.zufallClick();
    // This single tick draws all five places, the two fixed ones included.
    list.timerTick(random);
    const std::set<int> checked = checkedNumbers();
    EXPECT_EQ(checked.size(), 5u);
    EXPECT_EQ(std::set<int>(list.picks().begin(), list.picks().end()), checked);
    const std::vector<int> first(list.picks().begin(), list.picks().begin() + 2);
    list.timerTick(random);
    EXPECT_EQ(std::vector<int>(list.picks().begin(), list.picks().begin() + 2), first);
}

TEST_F(ZahlenwahlTest, TheRowEditorShowsTheRowAndWritesTheFiveLowest) {
    // The sixth cell is the chance and is not marked, so 6 stays unchecked.
    setRow(1, {"3", "9", "17", "22", "40", "6"});
    list.showRow(slip, 1, messages);
    EXPECT_EQ(checkedNumbers(), (std::set<int>{3, 9, 17, 22, 40}));
    EXPECT_EQ(list.box(17).colour, Colour::Yellow);
    EXPECT_EQ(list.box(18).colour, Colour::InfoBk);
    // Row index 1 is shown as Tipp 2.
    EXPECT_EQ(list.caption, "Zahlen für Tipp  2");
    EXPECT_FALSE(list.rechnenVisible);
    EXPECT_TRUE(list.zufallVisible);

    // Three boxes: the first three cells; the rest of the row keeps its text.
    setRow(0, {"1", "2", "3", "5", "6", "7"});
    list.showRow(slip, 0, messages);
    for (int n : {1, 2, 3, 5, 6})
        list.box(n).checked = false;
    for (int n : {15, 4, 8})
        list.box(n).checked = true;
    // The three checked numbers go in ascending order into cells 0 to 2; cells 3 and 4 keep 5 and
    // 6, and the chance cell keeps 7.
    list.writeRow(slip, 0);
    const std::array<std::string, TTippSchein::kCells> expected = {"4", "8", "15", "5",
                                                                   "6", "7", ""};
    EXPECT_EQ(slip.row(0).cells, expected);

    // Seven boxes: the five lowest, and only into row 7's cells.
    for (int n : {30, 2, 44, 11, 9, 27, 19})
        list.box(n).checked = true;
    for (int n : {4, 8, 15})
        list.box(n).checked = false;
    list.writeRow(slip, 6);
    EXPECT_EQ(slip.cell(6, 0), "2");
    EXPECT_EQ(slip.cell(6, 4), "27");
    // Row 6's chance cell stays empty, and the neighbouring rows are not touched.
    EXPECT_EQ(slip.cell(6, 5), "");
    EXPECT_EQ(slip.cell(5, 0), "");
    EXPECT_EQ(slip.cell(7, 0), "");

    list.endRowEdit(messages);
    EXPECT_EQ(list.caption, "Zahlen für Berechnung wählen");
    EXPECT_TRUE(list.rechnenVisible);
    EXPECT_FALSE(list.zufallVisible);
    EXPECT_EQ(list.box(2).colour, Colour::InfoBk);
}

TEST_F(ZahlenwahlTest, AnEmptyCellEndsTheMarkingOfTheRow) {
    // 5 is marked, then the empty second cell stops the scan, so 17 is never checked.
    setRow(3, {"5", "", "17"});
    list.showRow(slip, 3, messages);
    EXPECT_EQ(checkedNumbers(), (std::set<int>{5}));
}

TEST(Glueckszahl, ANumberSeedsTheGeneratorAndAnythingElseTheClock) {
    numora::MessageTable messages;
    numora::RandomGenerator random([] { return 99u; }, 1);
    // The proposal comes from the generator and lies from 0 up to, but not including, 99999.
    const int proposal = numora::Glueckszahl::proposal(random);
    EXPECT_GE(proposal, 0);
    EXPECT_LT(proposal, 99999);

    EXPECT_EQ(numora::Glueckszahl::apply("4711", random, messages), "Glückszahl 4711 gesetzt");
    EXPECT_EQ(random.seed(), 4711u);
    // Seeding again with the same number must give the same next draw.
    const int first = random.below(1000);
    numora::Glueckszahl::apply("4711", random, messages);
    EXPECT_EQ(random.below(1000), first);

    // A text that is no number returns no message and seeds from the clock, which returns 99 here.
    EXPECT_EQ(numora::Glueckszahl::apply("abc", random, messages), std::nullopt);
    EXPECT_EQ(random.seed(), 99u);
    // -1 is accepted and wraps to the largest 32-bit unsigned seed.
    EXPECT_EQ(numora::Glueckszahl::apply("-1", random, messages), "Glückszahl -1 gesetzt");
    EXPECT_EQ(random.seed(), 0xFFFFFFFFu);
}
