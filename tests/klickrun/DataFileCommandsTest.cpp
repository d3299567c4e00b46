/*
 * Checks the two data file commands of a script: SAVEDATEN, which replaces a file with the four
 * variables, and ADDDATENZEILE, which appends one line to a log. Each test writes a script into
 * the fixture's temporary folder and runs it through the interpreter's ticks. It then compares the
 * raw bytes on disk, so line breaks, single-byte umlauts and byte order marks are checked exactly.
 * A table of before-and-after files runs through one tick each, and the last tests cover links,
 * failed writes and malformed command lines.
 */
#include "EngineFixture.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace klickrun::testing {
namespace {

class DataFileTest : public EngineFixture {
protected:
    // Binary mode keeps the CRLF pairs untranslated for the comparison, and a file that cannot be
    // opened reads as an empty string.
    std::string bytes(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Looks only at the folder's top level, for any name containing "~tmp".
    bool leftTemporaryFiles() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().find("~tmp") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(DataFileTest, SaveDatenWritesTheFourVariablesInAnsi) {
    start({"SETTEXT1=Müller", "SETZAHL1=12,5", "SAVEDATEN:daten.txt"});
    runToEnd();
    // The values go to disk one per CRLF line in the order TEXT1, ZAHL1, TEXT2, ZAHL2: the umlaut
    // of "Müller" is one byte, ZAHL1 keeps the decimal comma as 12,5, and the unset TEXT2 and
    // ZAHL2 give an empty line and 0.
    EXPECT_EQ(bytes("daten.txt"), "M\xFCller\r\n12,5\r\n\r\n0\r\n");
    EXPECT_EQ(host.labelText, "Daten gespeichert :daten.txt");
}

// The portal password handed over at start never goes into a data file: its
// line stays empty; a TEXT2 the script set is written as ever. The files
// the commands create are the user's alone.
TEST_F(DataFileTest, AHandedOverPasswordIsWrittenAsAnEmptyLineIntoAPrivateFile) {
    start({"SAVEDATEN:daten.txt", "ADDDATENZEILE:log.txt;Kennwort [TEXT2]",
           "ADDDATENZEILE:log.txt;weiter", "SETTEXT2=eigen", "SAVEDATEN:eigen.txt"});
    engine.variables().TEXT2 = "geheim";
    engine.state().origins.TEXT2 = TextOrigin::handedOverPassword();
    runToEnd();
    EXPECT_EQ(bytes("daten.txt"), "\r\n0\r\n\r\n0\r\n");
    // The whole line "Kennwort [TEXT2]" becomes an empty line, not just its placeholder, while the
    // next ADDDATENZEILE appends as usual.
    EXPECT_EQ(bytes("log.txt"), "\r\nweiter\r\n");
    // After SETTEXT2=eigen, the third line carries the script's own text again.
    EXPECT_EQ(bytes("eigen.txt"), "\r\n0\r\neigen\r\n0\r\n");
    for (const char* name : {"daten.txt", "log.txt", "eigen.txt"})
        EXPECT_EQ(std::filesystem::status(folder / name).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
}

TEST_F(DataFileTest, SaveDatenReplacesTheFile) {
    // Five lines of "alt" are more than SAVEDATEN writes, so a leftover fifth line would show the
    // old file was overwritten instead of replaced.
    std::ofstream(folder / "daten.txt") << "alt\r\nalt\r\nalt\r\nalt\r\nalt\r\n";
    start({"SAVEDATEN:daten.txt"});
    runToEnd();
    EXPECT_EQ(bytes("daten.txt"), "\r\n0\r\n\r\n0\r\n");
}

TEST_F(DataFileTest, AddDatenZeileAppendsAndReplacesOnlyTheFirstPlaceholder) {
    start({"SETTEXT1=abc", "ADDDATENZEILE:log.txt;[TEXT1];[TEXT1]", "ADDDATENZEILE:log.txt;zwei"});
    runToEnd();
    // Everything after the first ";" is the line, so its second ";" stays; only the first
    // "[TEXT1]" becomes "abc".
    EXPECT_EQ(bytes("log.txt"), "abc;[TEXT1]\r\nzwei\r\n");
    EXPECT_EQ(host.labelText, "Daten gespeichert :log.txt");
}

TEST_F(DataFileTest, AddDatenZeileStartsANewLineAfterAnUnendedOne) {
    // "erste" has no line end, so the appended line must be preceded by a CRLF or it would run on
    // in the same line.
    std::ofstream(folder / "log.txt", std::ios::binary) << "erste";
    start({"ADDDATENZEILE:log.txt;Größe"});
    runToEnd();
    EXPECT_EQ(bytes("log.txt"), "erste\r\nGr\xF6\xDF"
                                "e\r\n");
}

TEST_F(DataFileTest, AddDatenZeileKeepsTheEncodingOfTheFile) {
    std::ofstream(folder / "utf8.txt", std::ios::binary) << "Ärger\r\n";
    // The explicit length of 8 keeps the embedded zero bytes of this UTF-16 little-endian text,
    // which a plain literal would end at.
    std::ofstream(folder / "utf16.txt", std::ios::binary) << std::string("\xFF\xFE"
                                                                         "a\0\r\0\n\0",
                                                                         8);
    start({"ADDDATENZEILE:utf8.txt;Öl", "ADDDATENZEILE:utf16.txt;ß"});
    runToEnd();
    // The first file has no byte order mark, yet Öl follows the Ä in UTF-8; in the second file, ß
    // and its CRLF are appended as two-byte little-endian units.
    EXPECT_EQ(bytes("utf8.txt"), "Ärger\r\nÖl\r\n");
    EXPECT_EQ(bytes("utf16.txt"), std::string("\xFF\xFE"
                                              "a\0\r\0\n\0\xDF\0\r\0\n\0",
                                              14));
}

// A log as it lies on disk, a line added to it, and the bytes afterwards.
struct Appending {
    const char* name;
    // No value means the log does not exist before the run.
    std::optional<std::string> before;
    std::string line;
    std::string after;

    // Lets gtest show a case by its name instead of dumping its long byte strings.
    friend void PrintTo(const Appending& appending, std::ostream* out) { *out << appending.name; }
};

class AddDatenZeile : public DataFileTest, public ::testing::WithParamInterface<Appending> {};

TEST_P(AddDatenZeile, KeepsTheFilesEncoding) {
    const Appending& c = GetParam();
    if (c.before)
        std::ofstream(folder / "log.txt", std::ios::binary) << *c.before;
    start({"ADDDATENZEILE:log.txt;" + c.line});
    EXPECT_EQ(tick(), TickResult::Executed);
    EXPECT_EQ(bytes("log.txt"), c.after);
}

using namespace std::string_literals;

// Longer than one piece of the encoding check, with a character across its end.
const std::string kLongUtf8 = std::string((1 << 20) - 1, 'a') + "ä\r\n";
// 1<<20 plus ten 'a' bytes put the lone high byte past the first 1<<20 bytes, so the file is seen
// as ANSI only if the check reads on beyond that point.
const std::string kLongWithLateAnsi = std::string((1 << 20) + 10, 'a') + "\xE4\r\n";

// In kLongUtf8, 1048575 'a' bytes put the two bytes of ä at offsets 1048575 and 1048576, on both
// sides of 1<<20. A missing or empty file gets ANSI, a lone UTF-8 mark gets no line break before
// the new line, and a CR alone counts as a line end.
const Appending kAppendings[] = {
    {"NewFileInAnsi", std::nullopt, "Größe",
     "Gr\xF6\xDF"
     "e\r\n"},
    {"EmptyFileInAnsi", "", "ß", "\xDF\r\n"},
    {"AsciiFileInAnsi", "a\r\n", "ß", "a\r\n\xDF\r\n"},
    {"AnsiFileInAnsi", "\xE4\r\n", "ö", "\xE4\r\n\xF6\r\n"},
    {"Utf8MarkOnAsciiText",
     "\xEF\xBB\xBF"
     "a\r\n",
     "ö",
     "\xEF\xBB\xBF"
     "a\r\nö\r\n"},
    {"Utf8MarkAloneGetsNoLineBreak", "\xEF\xBB\xBF", "x", "\xEF\xBB\xBFx\r\n"},
    {"Utf8AcrossThePieces", kLongUtf8, "ö", kLongUtf8 + "ö\r\n"},
    {"AnsiByteLateInALongFile", kLongWithLateAnsi, "ö", kLongWithLateAnsi + "\xF6\r\n"},
    {"LineEndedByCrAlone", "a\r", "b", "a\rb\r\n"},
    {"Utf16BigEndianUnended", "\xFE\xFF\0a"s, "b", "\xFE\xFF\0a\0\r\0\n\0b\0\r\0\n"s},
    {"Utf16LittleEndianUnended",
     "\xFF\xFE"
     "a\0"s,
     "€",
     "\xFF\xFE"
     "a\0\r\0\n\0\xAC\x20\r\0\n\0"s},
};

INSTANTIATE_TEST_SUITE_P(DataFile, AddDatenZeile, ::testing::ValuesIn(kAppendings),
                         [](const auto& info) { return std::string(info.param.name); });

// A log kept elsewhere and linked into the script's folder stays linked.
TEST_F(DataFileTest, AddDatenZeileAppendsToTheFileALinkNames) {
    std::ofstream(folder / "ziel.txt", std::ios::binary) << "alt\r\n";
    // The append must go through the link into ziel.txt and leave log.txt a link.
    std::filesystem::create_symlink(folder / "ziel.txt", folder / "log.txt");
    start({"ADDDATENZEILE:log.txt;neu"});
    EXPECT_EQ(tick(), TickResult::Executed);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "log.txt"));
    EXPECT_EQ(bytes("ziel.txt"), "alt\r\nneu\r\n");
}

TEST_F(DataFileTest, FailedWriteNamesTheFileAndStopsOnTheLine) {
    // The folder "fehlt" does not exist, so the write fails and the SETTEXT1 line after it must
    // never run.
    start({"SAVEDATEN:fehlt/daten.txt", "SETTEXT1=nie"});
    EXPECT_EQ(tick(), TickResult::Stopped);
    EXPECT_EQ(remaining().front(), "SAVEDATEN:fehlt/daten.txt");
    ASSERT_FALSE(host.log.empty());
    // rfind at position 0 checks that the last entry starts with "error ", the full path and a
    // colon, whatever reason follows.
    EXPECT_EQ(host.log.back().rfind("error " + (folder / "fehlt/daten.txt").string() + ":", 0), 0u)
        << host.log.back();
}

TEST_F(DataFileTest, FailedReplacementLeavesNoHalfWrittenFile) {
    std::filesystem::create_directory(folder / "ordner.txt");
    start({"ADDDATENZEILE:ordner.txt;x", "SAVEDATEN:ordner.txt"});
    EXPECT_EQ(tick(), TickResult::Stopped);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "ordner.txt"));
    EXPECT_FALSE(leftTemporaryFiles());
    // A stopped run keeps its failed line first and the timer off, so the test removes the line
    // and enables the timer by hand to reach SAVEDATEN.
    engine.Scriptzeilen().removeFront();
    engine.state().timer.enabled = true;
    EXPECT_EQ(tick(), TickResult::Stopped);
    EXPECT_FALSE(leftTemporaryFiles());
}

TEST_F(DataFileTest, MissingFileNameIsAnError) {
    start({"SAVEDATEN:", "ADDDATENZEILE:ohne Semikolon"});
    EXPECT_EQ(tick(), TickResult::Stopped);
    engine.Scriptzeilen().removeFront();
    EXPECT_EQ(tick(), TickResult::Stopped);
    // The error quotes only the text after the command's colon.
    EXPECT_EQ(host.log.back(),
              "error ohne Semikolon: no \";\" between the file name and the line to add");
}

} // namespace
} // namespace klickrun::testing
