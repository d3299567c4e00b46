/*
 * Checks how SubmissionFiles names and writes the two files of an online submission, both kept in
 * a "Tipps" folder under the base folder it is given. The tip file is named after a given day plus
 * seven days and holds the slip's filled rows; the script file is named after the given day.
 * slipWithRows builds slips with known numbers, and bytesOf reads written files back as raw bytes,
 * so line ends and character encoding are compared exactly. A folder that cannot be created must
 * surface as an IoError that names it.
 */
#include "numora/online/SubmissionFiles.h"

#include "common/IoError.h"
#include "numora/draws/DayCount.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace numora {
namespace {

// Reads in binary mode so that CR LF pairs reach the comparison unchanged instead of being
// translated.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Fills each listed row's five number cells with r + 1 + 10 * k and its chance cell with 7, so row
// 0 reads 1, 11, 21, 31, 41 and chance 7; unlisted rows stay empty.
TTippSchein slipWithRows(std::initializer_list<int> rows) {
    TTippSchein slip;
    for (int r : rows) {
        for (int k = 0; k < 5; ++k)
            slip.setCellRaw(r, k, std::to_string(r + 1 + 10 * k));
        slip.setCellRaw(r, TTippSchein::kChanceCell, "7");
    }
    return slip;
}

TEST(SubmissionFiles, NamesTheTipFileAfterTheEndDatePlusAWeekAndTheScriptAfterToday) {
    testsupport::TempFolder folder;
    const SubmissionFiles files(folder.path());
    // The file name is the given day plus seven days, so a day late in December yields a name in
    // January of the next year; the script name is the given day itself.
    EXPECT_EQ(files.tipFile(DayCount::fromCivil(2026, 12, 28)), folder / "Tipps" / "20270104.qlt");
    EXPECT_EQ(files.scriptFile(DayCount::fromCivil(2026, 3, 5)), folder / "Tipps" / "20260305.qks");
}

TEST(SubmissionFiles, TheTipFileHoldsTheFilledRowsAndTheFolderIsCreated) {
    testsupport::TempFolder folder;
    const SubmissionFiles files(folder.path());
    // Row 2 is left empty, so the expected file has only three lines, for rows 0, 1 and 3, each
    // ending in a comma and CR LF.
    const auto file = files.writeTipFile(slipWithRows({0, 1, 3}), DayCount::fromCivil(2026, 12, 9));
    EXPECT_EQ(file, folder / "Tipps" / "20261216.qlt");
    EXPECT_EQ(bytesOf(file), "1,11,21,31,41,7,\r\n2,12,22,32,42,7,\r\n4,14,24,34,44,7,\r\n");
}

TEST(SubmissionFiles, ASecondScriptOfTheDayReplacesTheFirstInWindows1252WithCrLf) {
    testsupport::TempFolder folder;
    const SubmissionFiles files(folder.path());
    const int today = DayCount::fromCivil(2026, 12, 13);
    // The first script is longer than the second, so the expected bytes show that the second write
    // truncates the file rather than overwriting its start.
    files.writeScript("first\nlonger line\n", today);
    const auto file = files.writeScript("überprüfen\nQUIT", today);
    // The accented letters must each be a single byte, in the Windows-1252 form named in the test,
    // and the last line gets a CR LF even though the input text did not end in a newline.
    EXPECT_EQ(bytesOf(file), "\xFC"
                             "berpr\xFC"
                             "fen\r\nQUIT\r\n");
}

TEST(SubmissionFiles, AFolderThatCannotBeMadeIsNamedInTheError) {
    testsupport::TempFolder folder;
    // A plain file placed where the Tipps folder belongs makes creating that folder fail.
    std::ofstream(folder / "Tipps") << "a file where the folder belongs";
    const SubmissionFiles files(folder.path());
    try {
        files.writeTipFile(slipWithRows({0}), DayCount::fromCivil(2026, 12, 9));
        FAIL() << "no error";
    } catch (const quellmar::IoError& error) {
        // The error names the folder that could not be made, not the tip file inside it.
        EXPECT_EQ(error.file(), folder / "Tipps");
    }
}

} // namespace
} // namespace numora
