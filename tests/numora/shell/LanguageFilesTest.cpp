/*
 * Tests the language-file layer. LanguageFiles reads text files in several encodings into lines,
 * finds the base list and indexed language files under Land or land in either case, loads them
 * together with a .meld message file, refuses oversized files and writes files back. BaseList
 * holds five-line entries and searches a window of eleven entries from a start index.
 * LanguageTexts pairs those entries with caption and hint lines and walks forward, moving its
 * search start to each hit. Each test writes into its own TempFolder.
 */
#include "numora/shell/LanguageFiles.h"

#include "common/IoError.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using numora::BaseList;
using numora::LanguageFiles;
using numora::LanguageTexts;

namespace {

// Creates missing parent folders first, so a test can write into land or Land before either
// exists; binary mode keeps CR LF and zero bytes exactly as given.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file unchanged, so tests can compare the exact bytes a writer produced.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A base list of `count` entries of window "Form1", named C0, C1, ...
BaseList numberedList(int count, const std::string& owner = "Form1") {
    BaseList list;
    for (int i = 0; i < count; ++i)
        list.add({owner, "C" + std::to_string(i), "caption", "hint", "1"});
    return list;
}

std::vector<std::string> numberedPairs(int count) {
    std::vector<std::string> pairs;
    for (int i = 0; i < count; ++i) {
        pairs.push_back("caption " + std::to_string(i));
        pairs.push_back("hint " + std::to_string(i));
    }
    return pairs;
}

TEST(LanguageFileReading, DecodesEachEncodingByItsMark) {
    testsupport::TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case stores the same two lines; the UTF-16 strings take an explicit length of 18
    // because their zero bytes would otherwise end the literal.
    const std::vector<Case> cases = {
        {"utf16le", std::string("\xFF\xFE"
                                "G\0r\0\xFC\0n\0\r\0\n\0\x14\x04\x30\x04",
                                18)},
        {"utf16be", std::string("\xFE\xFF"
                                "\0G\0r\0\xFC\0n\0\r\0\n\x04\x14\x04\x30",
                                18)},
        {"utf8bom", "\xEF\xBB\xBFGr\xC3\xBCn\r\n\xD0\x94\xD0\xB0"},
        {"ansi", "Gr\xFCn\r\n\xC4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder / c.name, c.bytes);
        const std::vector<std::string> lines = LanguageFiles::readLines(folder / c.name);
        // The single CR LF in each file must split it into exactly two lines.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Grün");
        EXPECT_EQ(lines[1], std::string(c.name) == "ansi" ? "Ä" : "Да");
    }
}

TEST(LanguageFileReading, BinaryOrOddFilesGiveLinesWithoutFailing) {
    testsupport::TempFolder folder;
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(i);
    // All 256 byte values, two short files that begin with a mark, and an empty file; only the
    // absence of an exception is checked, not the lines.
    for (const std::string& bytes : {binary, std::string("\xFF\xFE\x41", 3),
                                     std::string("\xFE\xFF\xD8\x00", 4), std::string()}) {
        writeBytes(folder / "odd.txt", bytes);
        EXPECT_NO_THROW(LanguageFiles::readLines(folder / "odd.txt"));
    }
}

TEST(BaseListSearch, LooksAtElevenEntriesFromTheStart) {
    const BaseList list = numberedList(30);
    // The window runs from start to start+10: from 0, C10 is the last reachable entry; from 5, C15
    // is reached but C4 lies behind the start; from 29 the list ends before C30.
    EXPECT_EQ(list.find(0, "Form1", "C10"), 10u);
    EXPECT_EQ(list.find(0, "Form1", "C11"), std::nullopt);
    EXPECT_EQ(list.find(5, "Form1", "C15"), 15u);
    EXPECT_EQ(list.find(5, "Form1", "C4"), std::nullopt);
    EXPECT_EQ(list.find(25, "Form1", "C29"), 29u);
    EXPECT_EQ(list.find(29, "Form1", "C30"), std::nullopt);
    EXPECT_EQ(list.find(0, "Form3", "C0"), std::nullopt);
    EXPECT_EQ(list.find(0, "Form1", "c0"), std::nullopt) << "names keep their case";
}

TEST(BaseListSearch, ComparesTrimmedNames) {
    BaseList list;
    list.add({" Form1 ", "Label1\t", "", "", "1"});
    // Spaces and tabs around the stored owner and name are ignored when comparing.
    EXPECT_EQ(list.find(0, "Form1", "Label1"), 0u);
}

TEST(BaseListSearch, ShortLastEntryReadsMissingLinesEmpty) {
    // Seven lines make one full five-line entry and a second with only owner and name.
    const BaseList list =
        BaseList::fromLines({"Form1", "Label1", "Text", "Hint", "1", "Form1", "Label2"});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.entries()[1].name, "Label2");
    EXPECT_EQ(list.entries()[1].caption, "");
    // Writing back pads the short entry, giving 2 × 5 = 10 lines.
    EXPECT_EQ(list.toLines().size(), 10u);
}

TEST(LanguageTextsWalk, FoundEntryBecomesTheSearchStart) {
    // numberedPairs(30) gives 60 lines, one caption and hint pair per entry.
    LanguageTexts texts(numberedList(30), numberedPairs(30));
    EXPECT_EQ(texts.next("Form1", "C3")->caption, "caption 3");
    EXPECT_EQ(texts.searchStart(), 3u);
    // Not found: the start stays.
    EXPECT_FALSE(texts.next("Form1", "Unknown"));
    EXPECT_EQ(texts.searchStart(), 3u);
    // The same component again is found at the start itself.
    EXPECT_EQ(texts.next("Form1", "C3")->hint, "hint 3");
    // C13 is still reachable because the window from start 3 ends at 13.
    EXPECT_EQ(texts.next("Form1", "C13")->caption, "caption 13");
    EXPECT_FALSE(texts.next("Form1", "C2")) << "behind the search start";
    texts.restart();
    // restart puts the start back at the first entry, so C2 becomes reachable again.
    EXPECT_EQ(texts.next("Form1", "C2")->caption, "caption 2");
}

TEST(LanguageTextsWalk, ShortLanguageFileGivesEmptyTexts) {
    // The language file has a single line, so only entry 0 gets a caption; every missing line
    // reads as empty.
    LanguageTexts texts(numberedList(5), {"only caption 0"});
    EXPECT_EQ(texts.next("Form1", "C0")->caption, "only caption 0");
    EXPECT_EQ(texts.next("Form1", "C0")->hint, "");
    // C4 is still found through the base list although no text lines exist for it.
    const auto fourth = texts.next("Form1", "C4");
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->caption, "");
    EXPECT_EQ(fourth->hint, "");
}

TEST(LanguageTextsWalk, RestartsAtTheFirstEntryOfALaterWindow) {
    BaseList list = numberedList(20);
    list.add({"Form3", "Label1", "", "", "1"});
    // Form3's Label1 is entry 20, outside the window 0 to 10 from the initial start.
    LanguageTexts texts(list, numberedPairs(21));
    EXPECT_FALSE(texts.next("Form3", "Label1"));
    // restartAt moves the start to the first entry owned by Form3, and caption 20 is the pair at
    // that index.
    EXPECT_TRUE(texts.restartAt("Form3"));
    EXPECT_EQ(texts.next("Form3", "Label1")->caption, "caption 20");
    // An unknown window returns false and leaves the start where it was.
    EXPECT_FALSE(texts.restartAt("Form9"));
    EXPECT_EQ(texts.searchStart(), 20u);
}

TEST(LanguageFilePaths, FindFoldersAndFilesOfEitherCase) {
    testsupport::TempFolder folder;
    writeBytes(folder / "land" / "Numora.txt", "Form1\r\n");
    writeBytes(folder / "land" / "numora_FR.txt", "x\r\n");
    // The existing lowercase land folder and the upper-case FR suffix are both found, so lookup
    // does not depend on the case used on disk.
    EXPECT_EQ(LanguageFiles::basisliste(folder.path()), folder / "land" / "Numora.txt");
    EXPECT_EQ(LanguageFiles::sprachdatei(folder.path(), 3), folder / "land" / "numora_FR.txt");
    EXPECT_TRUE(LanguageFiles::present(folder.path(), 3));
    EXPECT_FALSE(LanguageFiles::present(folder.path(), 2));
    // Index 0 and index 7 give no path at all.
    EXPECT_FALSE(LanguageFiles::sprachdatei(folder.path(), 0));
    EXPECT_FALSE(LanguageFiles::sprachdatei(folder.path(), 7));
}

TEST(LanguageFilePaths, WithoutFoldersTheDesignedSpellingsAreNamed) {
    testsupport::TempFolder folder;
    // With nothing on disk the names fall back to Land for the base list and land for language
    // files, and present reports false.
    EXPECT_EQ(LanguageFiles::basisliste(folder.path()), folder / "Land" / "Numora.txt");
    EXPECT_EQ(LanguageFiles::sprachdatei(folder.path(), 2), folder / "land" / "Numora_en.txt");
    EXPECT_FALSE(LanguageFiles::present(folder.path(), 1));
}

class LanguageLoading : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // The language file sits in lowercase land while the base list goes to Land, so loading has to
    // cope with both spellings.
    std::filesystem::path sprachdatei = folder / "land" / "Numora_fr.txt";
};

TEST_F(LanguageLoading, BringsTextsAndMessages) {
    std::filesystem::create_directories(folder / "Land");
    LanguageFiles::writeBaseList(folder / "Land" / "Numora.txt", numberedList(3));
    writeBytes(sprachdatei, "Grille\r\nIndice\r\n");
    // Messages come from a file named after the language file with .meld appended.
    writeBytes(folder / "land" / "Numora_fr.txt.meld", "Tirage\r\n");
    LanguageFiles::Loaded loaded = LanguageFiles::load(folder.path(), sprachdatei);
    ASSERT_TRUE(loaded.texts);
    EXPECT_EQ(loaded.texts->next("Form1", "C0")->caption, "Grille");
    ASSERT_TRUE(loaded.messages);
    EXPECT_EQ(*loaded.messages, std::vector<std::string>{"Tirage"});
}

// A file far larger than any language file is refused before it is read,
// whichever of the three it is; one at the limit is read.
TEST_F(LanguageLoading, AFileOverTheLimitIsRefusedNamingIt) {
    std::filesystem::create_directories(folder / "Land");
    LanguageFiles::writeBaseList(folder / "Land" / "Numora.txt", numberedList(3));
    writeBytes(sprachdatei, "Grille\r\nIndice\r\n");
    const std::filesystem::path meld = folder / "land" / "Numora_fr.txt.meld";
    writeBytes(meld, "Tirage\r\n");
    // Each of the three files in turn is grown to exactly the limit, which must load, then one
    // byte past it, which must throw IoError naming that file; its bytes are restored before the
    // next round.
    for (const std::filesystem::path& file : {sprachdatei, meld, folder / "Land" / "Numora.txt"}) {
        std::ifstream in(file, std::ios::binary);
        // Saved before resizing so the file can be rewritten once its round is over.
        const std::string kept{std::istreambuf_iterator<char>(in), {}};
        in.close();
        std::filesystem::resize_file(file, LanguageFiles::kMaxFileBytes);
        EXPECT_NO_THROW(LanguageFiles::load(folder.path(), sprachdatei)) << file;
        std::filesystem::resize_file(file, LanguageFiles::kMaxFileBytes + 1);
        try {
            LanguageFiles::load(folder.path(), sprachdatei);
            ADD_FAILURE() << file << " was read";
        } catch (const quellmar::IoError& error) {
            EXPECT_EQ(error.file(), file);
            EXPECT_NE(error.reason().find("höchstens 4 MB"), std::string::npos) << error.what();
        }
        writeBytes(file, kept);
    }
}

TEST_F(LanguageLoading, MissingFilesBringNothing) {
    // Without a base list in Land and without the language file, no texts are loaded.
    EXPECT_FALSE(LanguageFiles::load(folder.path(), sprachdatei).texts)
        << "no base list in Land, no language file";
    std::filesystem::create_directories(folder / "Land");
    LanguageFiles::writeBaseList(folder / "Land" / "Numora.txt", numberedList(3));
    writeBytes(folder / "land" / "Numora_fr.txt.meld", "Tirage\r\n");
    // A base list and a .meld file without the language file still give neither texts nor
    // messages.
    const LanguageFiles::Loaded loaded = LanguageFiles::load(folder.path(), sprachdatei);
    EXPECT_FALSE(loaded.texts);
    EXPECT_FALSE(loaded.messages) << "without the language file its messages stay unread";
    writeBytes(sprachdatei, "Grille\r\n");
    std::filesystem::remove(folder / "land" / "Numora_fr.txt.meld");
    // A language file whose .meld file is gone leaves messages empty.
    EXPECT_FALSE(LanguageFiles::load(folder.path(), sprachdatei).messages);
}

TEST(LanguageFileWriting, BaseListIsWindows1252WithCrLf) {
    testsupport::TempFolder folder;
    BaseList list;
    list.add({"Form1", "Label1", "Übersicht", "", "1"});
    LanguageFiles::writeBaseList(folder / "base.txt", list);
    // Each of the five fields ends in CR LF, so the empty hint shows as a bare CR LF, and Ü takes
    // a single byte.
    EXPECT_EQ(readBytes(folder / "base.txt"), "Form1\r\nLabel1\r\n\xDC"
                                              "bersicht\r\n\r\n1\r\n");
    // Reading back gives the same lines as toLines, so writer and reader agree on the encoding.
    EXPECT_EQ(LanguageFiles::readLines(folder / "base.txt"), list.toLines());
}

TEST(LanguageFileWriting, PairsAreUtf16LittleEndianWithMark) {
    testsupport::TempFolder folder;
    LanguageFiles::writePairs(folder / "x.txt.trans", {"Ä", "Д\xF0\x9F\x8E\xB2"});
    // The file starts with the mark and each string ends in CR LF as 16-bit units, 18 bytes in
    // all.
    EXPECT_EQ(readBytes(folder / "x.txt.trans"),
              std::string("\xFF\xFE\xC4\0\r\0\n\0\x14\x04\x3C\xD8\xB2\xDF\r\0\n\0", 18));
    // Reading the pairs file back restores both strings unchanged.
    EXPECT_EQ(LanguageFiles::readLines(folder / "x.txt.trans"),
              (std::vector<std::string>{"Ä", "Д\xF0\x9F\x8E\xB2"}));
}

} // namespace
