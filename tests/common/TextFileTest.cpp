/*
 * Tests for TextFile: decoding bytes into UTF-8 text, splitting lines, writing Windows-1252 with
 * CR LF line ends, and the IoError for a missing file.
 */
#include "common/IoError.h"
#include "common/TextFile.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using quellmar::TextFile;

namespace {

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(TextFile, DecodesByByteOrderMarkValidUtf8OrWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // Each case pairs raw file bytes with the UTF-8 text expected from decode: UTF-8 with and
    // without a byte order mark, Windows-1252, and UTF-16 in both byte orders, one case with a
    // surrogate pair. The UTF-16 strings carry an explicit length of 6 because they contain zero
    // bytes.
    const Case cases[] = {
        {"utf-8 with mark", "\xEF\xBB\xBF" "Gr\xC3\xBC\xC3\x9F" "e", "Grüße"},
        {"utf-8 without mark", "Gr\xC3\xBC\xC3\x9F" "e", "Grüße"},
        {"windows-1252", "Gr\xFC\xDF" "e \x80", "Grüße €"},
        {"utf-16 little-endian", std::string("\xFF\xFE" "G\0\xFC\0", 6), "Gü"},
        {"utf-16 big-endian", std::string("\xFE\xFF\0G\0\xFC", 6), "Gü"},
        {"utf-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFile::decode(c.bytes), c.text) << c.name;
}

TEST(TextFile, SplitsOnEveryLineEnd) {
    EXPECT_EQ(TextFile::splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A line end at the very end adds no empty last line, but an empty line between two line ends
    // is kept.
    EXPECT_EQ(TextFile::splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(TextFile::splitLines("").empty());
}

TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack) {
    testsupport::TempFolder folder;
    const auto file = folder / "Tipp.txt";
    TextFile::writeLines(file, {"Übersicht für €", "", "日本"});
    // Characters the code page has become single bytes; each of the two it lacks becomes one
    // question mark, which is also what is read back.
    EXPECT_EQ(readBytes(file), "\xDC" "bersicht f\xFC" "r \x80\r\n\r\n??\r\n");
    EXPECT_EQ(TextFile::readLines(file), (std::vector<std::string>{"Übersicht für €", "", "??"}));
}

TEST(TextFile, MissingFileIsAnIoErrorNamingIt) {
    testsupport::TempFolder folder;
    try {
        TextFile::read(folder / "fehlt.txt");
        FAIL() << "no error";
    } catch (const quellmar::IoError& error) {
        EXPECT_NE(std::string(error.what()).find("fehlt.txt"), std::string::npos);
        // The reason carries the system's error text, checked apart from the message naming the
        // file.
        EXPECT_NE(error.reason().find("No such file"), std::string::npos) << error.reason();
    }
}
