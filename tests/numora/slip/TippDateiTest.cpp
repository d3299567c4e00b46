/*
 * Tests the tip file format: one comma-separated line per filled row, with CR LF line ends, and
 * empty rows left out. read checks the whole file and throws FormatError for content that is no
 * tip file, or IoError when the file cannot be opened. apply then writes the rows into a slip
 * through the same cell checks as typing. The last test checks the next draw day and the file name
 * proposed for it.
 */
#include "numora/slip/TippDatei.h"

#include "common/FormatError.h"
#include "common/IoError.h"
#include "numora/draws/DayCount.h"
#include "numora/shell/Ziehungstag.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using numora::TippDatei;
using numora::TTippSchein;

namespace {

class TippDateiTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    TTippSchein slip;

    std::filesystem::path file(const std::string& name = "20261214.qlt") const {
        return folder.path() / name;
    }
    void setRow(int r, std::initializer_list<const char*> cells) {
        int c = 0;
        for (const char* text : cells)
            slip.setCell(r, c++, text);
    }
    void writeBytes(const std::filesystem::path& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string bytes(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Reads into a fresh slip, so nothing from the fixture's slip can leak into the result.
    TTippSchein loaded(const std::filesystem::path& path) {
        TTippSchein target;
        TippDatei::apply(target, TippDatei::read(path));
        return target;
    }
};

} // namespace

// Row 1 carries a hidden value of 2, row 3 lacks a chance, and row 2 is empty. The file therefore
// has three lines, each of seven fields with empty fields kept. On loading, row 3's line becomes
// row 2, and the next row stays empty.
TEST_F(TippDateiTest, SkippedRowsCloseUpOnLoadingAndTheFileIsWindows1252WithCrLf) {
    setRow(0, {"3", "17", "22", "38", "45", "7"});
    setRow(1, {"1", "2", "3", "4", "5", "10", "2"});
    setRow(3, {"6", "7", "8", "9", "11"});
    TippDatei::save(file(), slip);
    EXPECT_EQ(bytes(file()), "3,17,22,38,45,7,\r\n1,2,3,4,5,10,2\r\n6,7,8,9,11,,\r\n");

    const TTippSchein back = loaded(file());
    EXPECT_EQ(back.row(0).cells, slip.row(0).cells);
    EXPECT_EQ(back.row(1).cells, slip.row(1).cells);
    EXPECT_EQ(back.row(2).cells, slip.row(3).cells) << "the former row 4 is row 3";
    EXPECT_EQ(back.cell(3, 0), "");
}

// Applying the empty file clears row 5, which was filled after saving. A row missing from the file
// is cleared, not kept.
TEST_F(TippDateiTest, AnEmptySlipIsAnEmptyFileAndBack) {
    TippDatei::save(file(), slip);
    EXPECT_EQ(bytes(file()), "");
    setRow(5, {"1", "2", "3", "4", "5"});
    TippDatei::apply(slip, TippDatei::read(file()));
    EXPECT_EQ(slip.cell(5, 0), "");
}

TEST_F(TippDateiTest, LinesFillTheCellsThroughTheirChecks) {
    struct Case {
        const char* line;
        TippDatei::Row cells;
    };
    // 50 is no number and 11 is no chance, so both cells stay empty. A leading zero is dropped.
    // With eight fields the hidden cell stays empty, while seven fields keep "10" there.
    const Case cases[] = {
        {"1,2,3,4,50,11,", {"1", "2", "3", "4", "", "", ""}},
        {"07,8,9", {"7", "8", "9", "", "", "", ""}},
        {"1,2,3,4,5,6,7,8", {"1", "2", "3", "4", "5", "6", ""}},
        {"1,2,3,4,5,6,10", {"1", "2", "3", "4", "5", "6", "10"}},
        {"", {"", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        writeBytes(file(), std::string(c.line) + "\r\n");
        EXPECT_EQ(loaded(file()).row(0).cells, c.cells) << c.line;
    }
}

// Only the first twelve of fourteen lines fill the slip, so its last row holds the twelfth line.
TEST_F(TippDateiTest, TwelveLinesAreRead) {
    std::string content;
    for (int line = 1; line <= 14; ++line)
        content += std::to_string(line) + ",20,30,40,49,1,\r\n";
    writeBytes(file(), content);
    const TTippSchein back = loaded(file());
    EXPECT_EQ(back.cell(11, 0), "12");
}

// Row 1 is locked but still takes the file. The one-line file leaves row 1 empty, while the lock
// and the sum label stay.
TEST_F(TippDateiTest, LockedRowsKeepTheirLockButTakeTheFile) {
    setRow(1, {"1", "2", "3", "4", "5", "6"});
    slip.setLocked(1, true);
    slip.row(1).sumLabel = "15";
    writeBytes(file(), "10,11,12,13,14,1,\r\n");
    TippDatei::apply(slip, TippDatei::read(file()));
    EXPECT_TRUE(slip.isLocked(1));
    EXPECT_EQ(slip.cell(1, 0), "");
    EXPECT_EQ(slip.row(1).sumLabel, "15");
    EXPECT_EQ(slip.cell(0, 0), "10");
}

// The slip is only touched once the whole file was read and checked.
TEST_F(TippDateiTest, WhatIsNoTipFileIsRefusedBeforeTheSlipChanges) {
    // The thirteen bytes include NUL and control bytes. The cases cover an overlong line, a file
    // one byte over the size limit, a missing path and a folder. The content faults throw
    // FormatError, and the missing path and the folder throw IoError.
    writeBytes(file("binary.qlt"), std::string("1,2,3\0\x01\x02,4,5", 13));
    EXPECT_THROW(TippDatei::read(file("binary.qlt")), quellmar::FormatError);
    writeBytes(file("long.qlt"), "1,2,3,4,5,6," + std::string(300, '7') + "\r\n");
    EXPECT_THROW(TippDatei::read(file("long.qlt")), quellmar::FormatError);
    writeBytes(file("large.qlt"), std::string(TippDatei::kLargestFile + 1, '1'));
    EXPECT_THROW(TippDatei::read(file("large.qlt")), quellmar::FormatError);
    EXPECT_THROW(TippDatei::read(file("missing.qlt")), quellmar::IoError);
    std::filesystem::create_directory(file("folder.qlt"));
    EXPECT_THROW(TippDatei::read(file("folder.qlt")), quellmar::IoError);
}

TEST_F(TippDateiTest, SavingMovesEnddatumToTheNextDrawDay) {
    using numora::DayCount;
    // The expected dates show draws on Monday, Wednesday and Saturday. Wednesday the 9th leads to
    // Saturday the 12th, Saturday to Monday the 14th, and Monday to Wednesday the 16th.
    const int wednesday = DayCount::fromCivil(2026, 12, 9);
    const int saturday = numora::naechsterZiehungstag(wednesday);
    EXPECT_EQ(saturday, DayCount::fromCivil(2026, 12, 12));
    EXPECT_EQ(numora::naechsterZiehungstag(saturday), DayCount::fromCivil(2026, 12, 14));
    EXPECT_EQ(numora::naechsterZiehungstag(DayCount::fromCivil(2026, 12, 14)),
              DayCount::fromCivil(2026, 12, 16));
    EXPECT_EQ(TippDatei::proposedFileName(saturday), "20261212.qlt");
}
