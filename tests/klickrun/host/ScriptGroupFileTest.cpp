/*
 * Checks the script group file. It holds six script paths and then six intervals in minutes, one
 * per line, in the ANSI code page. read takes a group of defaults and overwrites only the fields
 * that have a usable line, holds intervals in the range 2 to 480, and ignores lines after the
 * twelfth. read and write report failures as IoError naming the file.
 */
#include "klickrun/host/ScriptGroupFile.h"

#include "common/IoError.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace klickrun {
namespace {

class ScriptGroupFileTest : public testing::Test {
protected:
    testsupport::TempFolder folder;
    std::filesystem::path file = folder / "Gruppe.qsg";

    // The file is written in binary mode, so the line endings are stored exactly as given.
    void writeBytes(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string bytes() {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every field differs from ScriptGroup's defaults, so a read that leaves a field alone shows
    // up clearly when this group is passed in as the defaults.
    static ScriptGroup sample() {
        ScriptGroup group;
        group.files = {"/p/Demo.qks", "", "/p/Größe.qks", "/p/b.qks", "", "/p/c d.qks"};
        group.intervals = {2, 5, 60, 120, 480, 7};
        return group;
    }
};

// ö and ß are written as one byte each, and every line ends in CR LF, including the last.
TEST_F(ScriptGroupFileTest, SavedGroupIsTwelveAnsiLinesAndLoadsBackIntoAllFields) {
    ScriptGroupFile::write(file, sample());
    EXPECT_EQ(bytes(), "/p/Demo.qks\r\n\r\n/p/Gr\xF6\xDF"
                       "e.qks\r\n/p/b.qks\r\n\r\n/p/c d.qks\r\n"
                       "2\r\n5\r\n60\r\n120\r\n480\r\n7\r\n");
    EXPECT_EQ(ScriptGroupFile::read(file, ScriptGroup{}), sample());
}

// Two lines fill only the first two paths. The nine-line case shows that LF-only endings and a
// missing final line end are accepted. An empty file changes nothing.
TEST_F(ScriptGroupFileTest, AShortFileFillsOnlyTheFirstFields) {
    writeBytes("/x/one.qks\r\n/x/two.qks\r\n");
    ScriptGroup expected = sample();
    expected.files[0] = "/x/one.qks";
    expected.files[1] = "/x/two.qks";
    EXPECT_EQ(ScriptGroupFile::read(file, sample()), expected);

    // Nine lines: six files and the first three intervals, without a last line end.
    writeBytes("a\nb\nc\nd\ne\nf\n3\n4\n5");
    expected.files = {"a", "b", "c", "d", "e", "f"};
    expected.intervals = {3, 4, 5, 120, 480, 7};
    EXPECT_EQ(ScriptGroupFile::read(file, sample()), expected);

    writeBytes("");
    EXPECT_EQ(ScriptGroupFile::read(file, sample()), sample());
}

// Empty path lines overwrite the paths with empty text, and with all intervals at 2 the result
// equals ScriptGroup{}.
TEST_F(ScriptGroupFileTest, SixEmptyFileLinesClearAllSlots) {
    writeBytes("\r\n\r\n\r\n\r\n\r\n\r\n2\r\n2\r\n2\r\n2\r\n2\r\n2\r\n");
    EXPECT_EQ(ScriptGroupFile::read(file, sample()), ScriptGroup{});
}

TEST_F(ScriptGroupFileTest, IntervalLinesAreHeldInRangeAndOthersKeepTheField) {
    struct Case {
        std::string line;
        int minutes;
    };
    for (const Case& c :
         {Case{"1", 2}, Case{"481", 480}, Case{" 15 ", 15}, Case{"-3", 2},
          Case{"99999999999999", 480}, Case{"abc", 60}, Case{"", 60}, Case{"7,5", 60}}) {
        SCOPED_TRACE(c.line);
        // The case's text is the ninth line, which is the third interval. A line that is not a
        // whole number, such as "7,5", keeps the default of 60.
        writeBytes("\n\n\n\n\n\n2\n2\n" + c.line + "\n");
        EXPECT_EQ(ScriptGroupFile::read(file, sample()).intervals[2], c.minutes);
    }
}

// The thirteenth and fourteenth lines would be read as a path and an interval, but they are
// dropped.
TEST_F(ScriptGroupFileTest, LinesAfterTheTwelfthAreIgnored) {
    writeBytes("a\nb\nc\nd\ne\nf\n3\n4\n5\n6\n7\n8\n/p/more.qks\n9\n");
    const ScriptGroup group = ScriptGroupFile::read(file, sample());
    EXPECT_EQ(group.files[0], "a");
    EXPECT_EQ(group.intervals, (std::array<int, 6>{3, 4, 5, 6, 7, 8}));
}

// The failed write must leave no file behind.
TEST_F(ScriptGroupFileTest, UnreadableAndUnwritableFilesAreIoErrorsNamingTheFile) {
    const std::filesystem::path missing = folder / "fehlt.qsg";
    try {
        ScriptGroupFile::read(missing, sample());
        FAIL() << "no error";
    } catch (const quellmar::IoError& error) {
        EXPECT_EQ(error.file(), missing);
    }
    const std::filesystem::path nowhere = folder / "kein Ordner" / "Gruppe.qsg";
    EXPECT_THROW(ScriptGroupFile::write(nowhere, sample()), quellmar::IoError);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

} // namespace
} // namespace klickrun
