/*
 * Checks TippListe, which turns a slip's filled rows into printable lines under a title line that
 * names a target date, works out that date from the shown draw, and saves the lines to Tipp.txt.
 * The title text comes from the MessageTable, so changing that entry changes the header and every
 * row line. A row that cannot be converted throws, so no partial list is produced.
 */
#include "numora/printing/TippListe.h"

#include "common/ConversionError.h"
#include "numora/draws/DayCount.h"
#include "numora/texts/MessageTable.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using numora::DayCount;
using numora::TippListe;
using numora::TTippSchein;

namespace {

// Each test starts with an empty slip and the default message table; day is the date the header
// names.
class TippListeTest : public ::testing::Test {
protected:
    numora::MessageTable messages;
    TTippSchein slip;
    const int day = DayCount::fromCivil(2008, 10, 6);

    // Cells are set from column 0 onward, so passing five cells leaves the chance cell empty.
    void setRow(int r, std::initializer_list<const char*> cells) {
        int c = 0;
        for (const char* text : cells)
            slip.setCell(r, c++, text);
    }
};

} // namespace

TEST_F(TippListeTest, AnEmptySlipIsTheHeaderAlone) {
    // An empty slip still yields three lines: the title with the date, a rule of 46 tildes, and an
    // empty line.
    EXPECT_EQ(TippListe::lines(slip, messages, day),
              (std::vector<std::string>{"Quellmars Lotto-Tipp für  06.10.2008",
                                        std::string(46, '~'), ""}));
}

TEST_F(TippListeTest, RowsKeepTheirGridNumbersAndRowThreeItsMissingBlank) {
    setRow(0, {"3", "7", "22", "38", "45", "7"});
    setRow(2, {"10", "11", "12", "13", "14", "10"});
    setRow(11, {"1", "2", "3", "4", "5", "1"});
    const std::vector<std::string> lines = TippListe::lines(slip, messages, day);
    ASSERT_EQ(lines.size(), 6u);
    // Each row line carries its 1-based grid number, so rows 0, 2 and 11 print as 1, 3 and 12;
    // skipped rows do not renumber the rest.
    EXPECT_EQ(lines[3], " 1. Quellmars Lotto-Tipp für :  3    7   22   38   45   n° CHANCE:  7");
    // Unlike the line for row 1, the expected line for grid row 3 has no blank after the dot.
    EXPECT_EQ(lines[4], " 3.Quellmars Lotto-Tipp für : 10   11   12   13   14   n° CHANCE: 10");
    EXPECT_EQ(lines[5].substr(0, 4), "12. ");
}

TEST_F(TippListeTest, ATranslatedTableNamesTheListInEveryLine) {
    std::vector<std::string> lines = messages.lines();
    // Entry 28 of the message table is the list title used in the header and in every row line.
    lines[28] = "Quellmar's lottery tip for ";
    messages.replace(lines);
    setRow(1, {"1", "2", "3", "4", "5", "6"});
    const std::vector<std::string> list = TippListe::lines(slip, messages, day);
    EXPECT_EQ(list[0].rfind("Quellmar's lottery tip for ", 0), 0u);
    EXPECT_EQ(list[3].rfind(" 2. Quellmar's lottery tip for : ", 0), 0u);
}

TEST_F(TippListeTest, ARowWithAnEmptyCellStopsThePrintout) {
    setRow(0, {"1", "2", "3", "4", "5"});
    // A chance cell that is left empty throws ConversionError instead of producing a list.
    EXPECT_THROW(TippListe::lines(slip, messages, day), quellmar::ConversionError);
}

TEST_F(TippListeTest, TheTargetDateFollowsTheShownDraw) {
    const int saturday = DayCount::fromCivil(2008, 10, 4);
    const int wednesday = DayCount::fromCivil(2008, 10, 8);
    // For the same shown Saturday, the result is the Monday after it when the second day is that
    // Saturday, and the Tuesday when the second day is the following Wednesday.
    EXPECT_EQ(TippListe::targetDay(saturday, saturday), DayCount::fromCivil(2008, 10, 6));
    EXPECT_EQ(TippListe::targetDay(saturday, wednesday), DayCount::fromCivil(2008, 10, 7));
}

TEST_F(TippListeTest, TheFileIsWindows1252WithCrLf) {
    testsupport::TempFolder folder;
    setRow(0, {"3", "7", "22", "38", "45", "7"});
    const auto file = TippListe::save(folder.path(), TippListe::lines(slip, messages, day));
    EXPECT_EQ(file, folder.path() / "Tipp.txt");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The accented letter of the title must be a single byte, so the file is not written as UTF-8.
    EXPECT_EQ(bytes.substr(0, 27), "Quellmars Lotto-Tipp f\xfcr  0");
    EXPECT_NE(bytes.find("n\xb0 CHANCE:  7\r\n"), std::string::npos);
    // The first line feed directly follows the first carriage return, so lines end in CR LF.
    EXPECT_EQ(bytes.find('\n'), bytes.find('\r') + 1);
}
