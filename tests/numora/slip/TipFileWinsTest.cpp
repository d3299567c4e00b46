/*
 * Tests how tip files are matched against newly stored draws. newDraws keeps only the draws absent
 * from the earlier list. find scans the folder and its Tipps subfolder for files named by a draw
 * day, and skips files older than eight weeks before today. It lists each winning or refused row
 * with its rank and, when the payout table has it, the amount in cents. dayOfName accepts only an
 * eight-digit valid date followed by ".qlt".
 */
#include "numora/slip/TipFileWins.h"

#include "numora/draws/DayCount.h"
#include "numora/slip/TippDatei.h"
#include "support/DrawFixture.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using numora::DayCount;
using numora::TipFileWins;

namespace {

class TipFileWinsTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // Every age check counts from this fixed day, the 29 August 2026.
    const int today = DayCount::fromCivil(2026, 8, 29);

    void write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((folder / relative.string()).parent_path());
        std::ofstream(folder / relative.string(), std::ios::binary) << text;
    }
    // Every draw here has the numbers 1 to 5 and chance 6, and only its date changes.
    static numora::TZiehung drawOn(int day) {
        numora::TZiehung draw = testsupport::draw(2000, 1, 1, {1, 2, 3, 4, 5}, 6);
        draw.Datum = day;
        return draw;
    }
    static std::string name(int day) { return numora::TippDatei::proposedFileName(day); }
};

} // namespace

// A tip file that won in a new draw is named row by row; one that won
// nothing, one older than eight weeks, one for a draw stored before, and a
// file that is no tip file at all are passed over.
TEST_F(TipFileWinsTest, OnlyWinningRowsOfRecentFilesInNewDrawsAreListed) {
    const int won = DayCount::fromCivil(2026, 8, 26);
    const int lost = DayCount::fromCivil(2026, 8, 24);
    // One day beyond eight weeks before today, so that file counts as too old.
    const int old = today - 8 * 7 - 1;
    const int stored = DayCount::fromCivil(2026, 8, 22);
    // Against the draw 1 2 3 4 5 with chance 6: row 1 has no hit and row 2 has three hits, rank 6.
    // Row 3 matches only the chance, rank 9. The file for lost sits beside the Tipps folder, not
    // in it, and still gets scanned.
    write("Tipps/" + name(won), "10,11,12,13,14,1,\r\n1,2,3,20,21,9,\r\n20,21,22,23,24,6,\r\n");
    write(name(lost), "10,11,12,13,14,1,\r\n");
    write("Tipps/" + name(old), "1,2,3,4,5,6,\r\n");
    write("Tipps/" + name(stored), "1,2,3,4,5,6,\r\n");
    write("Tipps/" + name(DayCount::fromCivil(2026, 8, 27)), std::string("\0\1\2", 3));

    // Only rank 6 gets an amount, 2090 cents at index 5. Rank 9 is left without one.
    numora::PayoutTable payouts;
    numora::DrawPayouts paid;
    paid.day = won;
    paid.rankCount = 9;
    paid.ranks[5] = {100, 2090};
    payouts.add(paid);
    const std::vector<numora::TZiehung> before = {drawOn(stored)};
    const std::vector<numora::TZiehung> after = {drawOn(stored), drawOn(old), drawOn(lost),
                                                 drawOn(won),
                                                 drawOn(DayCount::fromCivil(2026, 8, 27))};
    // Four of the five later draws are new, because the stored day appears in both lists.
    const auto fresh = TipFileWins::newDraws(before, after);
    ASSERT_EQ(fresh.size(), 4u);
    const std::vector<TipFileWins::Win> wins =
        TipFileWins::find(folder.path(), fresh, payouts, today);
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(wins[0].day, won);
    EXPECT_EQ(wins[0].row, 2);
    EXPECT_EQ(wins[0].rank, 6);
    EXPECT_EQ(wins[0].cents, 2090);
    // Rank 9 pays nothing this draw: the amount is not known.
    EXPECT_EQ(wins[1].row, 3);
    EXPECT_EQ(wins[1].rank, 9);
    EXPECT_EQ(wins[1].cents, std::nullopt);
}

// Without a payout table, five hits with a wrong chance still give rank 2, but no amount.
TEST_F(TipFileWinsTest, ADrawFromTheServerGivesRanksWithoutAmounts) {
    const int day = DayCount::fromCivil(2026, 8, 26);
    write(name(day), "1,2,3,4,5,7,\r\n");
    const auto wins = TipFileWins::find(folder.path(), {drawOn(day)}, {}, today);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].rank, 2);
    EXPECT_EQ(wins[0].cents, std::nullopt);
}

// The rejected names cover a wrong extension, seven digits, month 13, a letter among the digits,
// and a leading character.
TEST_F(TipFileWinsTest, OnlyNamesOfADrawDayCount) {
    EXPECT_EQ(TipFileWins::dayOfName("20260826.qlt"), DayCount::fromCivil(2026, 8, 26));
    for (const char* other :
         {"20260826.qks", "2026082.qlt", "20261326.qlt", "2026o826.qlt", "x20260826.qlt"})
        EXPECT_EQ(TipFileWins::dayOfName(other), std::nullopt) << other;
}

// A row that repeats a drawn number is no Loto row: it is named, not paid.
TEST_F(TipFileWinsTest, ARowWithARepeatedNumberIsNamedWithoutARank) {
    // Against 1 2 3 4 34 with chance 3, the row of five 34s is listed with rank 0 and its repeated
    // number. Row 2 has four hits and the chance.
    const int day = DayCount::fromCivil(2026, 8, 26);
    write(name(day), "34,34,34,34,34,3,\r\n1,2,3,4,5,3,\r\n");
    numora::TZiehung draw = drawOn(day);
    draw.Zahlen = {1, 2, 3, 4, 34};
    draw.Chance = 3;
    const auto wins = TipFileWins::find(folder.path(), {draw}, {}, today);
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(wins[0].row, 1);
    EXPECT_EQ(wins[0].rank, 0);
    EXPECT_EQ(wins[0].repeatedNumber, 34);
    EXPECT_EQ(wins[1].row, 2);
    EXPECT_EQ(wins[1].rank, 3); // four hits and the chance
    EXPECT_EQ(wins[1].repeatedNumber, std::nullopt);
}
