/*
 * Tests AddressList, the list of addresses that starts with the program's own page and demo page
 * as file URLs in its folder. Favourites are appended once each: empty ones are refused, and
 * duplicates are refused without regard to case. Loading a file replaces all entries, skips empty
 * lines, and reads the file as Windows-1252 lines ending in CRLF, giving UTF-8 entries; save
 * writes them back in the same form. bytesOf and writeBytes handle raw bytes, so the test sees
 * exact encodings and line ends. A missing file makes load return false, while read or write
 * failures throw quellmar::IoError, and in both cases the list is left as it was.
 */
#include "klickrun/host/AddressList.h"

#include "common/IoError.h"
#include "common/TextFile.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace klickrun {
namespace {

using testsupport::TempFolder;

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(AddressList, StartsWithTheProgramsOwnPages) {
    const AddressList list("/opt/Klick run");
    // The space in the folder is written as %20 in the file URL.
    EXPECT_EQ(list.entries(), (std::vector<std::string>{"file:///opt/Klick%20run/Klickrun.html",
                                                        "file:///opt/Klick%20run/Demo.html"}));
    EXPECT_STREQ(AddressList::kInitialAddress, "about:blank");
}

TEST(AddressList, FavouritesAreAddedOnceIgnoringCase) {
    AddressList list("/opt");
    EXPECT_TRUE(list.addFavourite("http://127.0.0.1/Loto.html"));
    EXPECT_FALSE(list.addFavourite("HTTP://127.0.0.1/loto.HTML"));
    EXPECT_FALSE(list.addFavourite(""));
    // Built-in entries also count as duplicates, with scheme and path compared without regard to
    // case.
    EXPECT_FALSE(list.addFavourite("FILE:///opt/klickrun.html")); // a built-in entry
    // A query string makes the address different, so it is added. That gives two built-ins and two
    // favourites, and the first favourite keeps the case it was added with.
    EXPECT_TRUE(list.addFavourite("http://127.0.0.1/loto.html?x"));
    ASSERT_EQ(list.entries().size(), 4u);
    EXPECT_EQ(list.entries()[2], "http://127.0.0.1/Loto.html");
}

TEST(AddressList, LoadingReplacesTheListAndAMissingFileLeavesIt) {
    TempFolder folder;
    AddressList list(folder.path());
    const auto builtIn = list.entries();
    EXPECT_FALSE(list.load(folder / AddressList::kFileName));
    EXPECT_EQ(list.entries(), builtIn);

    // One empty line is dropped. The single non-ASCII byte from the file becomes a two-byte UTF-8
    // sequence in the entry.
    writeBytes(folder / AddressList::kFileName, "http://a/\r\n\r\nhttp://b/M\xFC"
                                                "nchen\r\nhttp://c/");
    EXPECT_TRUE(list.load(folder / AddressList::kFileName));
    EXPECT_EQ(list.entries(),
              (std::vector<std::string>{"http://a/", "http://b/M\xC3\xBCnchen", "http://c/"}));
}

TEST(AddressList, SavesCrLfInWindows1252AndReadsItBack) {
    TempFolder folder;
    const auto file = folder / AddressList::kFileName;
    AddressList list(folder.path());
    // The literal is split because \x9F directly followed by e would be read as one longer hex
    // escape.
    list.addFavourite("http://127.0.0.1/Gr\xC3\xBC\xC3\x9F"
                      "e");
    list.save(file);
    const std::string bytes = bytesOf(file);
    // The saved favourite is the last line, converted to single bytes and ended with CRLF.
    EXPECT_TRUE(bytes.ends_with("\r\nhttp://127.0.0.1/Gr\xFC\xDF"
                                "e\r\n"))
        << bytes;

    // A list made for another folder ends up equal after loading, so load replaces the built-in
    // entries too.
    AddressList again("/elsewhere");
    ASSERT_TRUE(again.load(file));
    EXPECT_EQ(again.entries(), list.entries());
}

TEST(AddressList, FileErrorsAreIoErrorsAndLeaveTheList) {
    TempFolder folder;
    const AddressList list(folder.path());
    // Saving into a folder that does not exist throws.
    EXPECT_THROW(list.save(folder / "missing-folder" / AddressList::kFileName), quellmar::IoError);

    // A folder in the file's place exists but cannot be read.
    AddressList loading(folder.path());
    std::filesystem::create_directory(folder / AddressList::kFileName);
    EXPECT_THROW(loading.load(folder / AddressList::kFileName), quellmar::IoError);
    // The failed load left the built-in entries, equal to those of a fresh list for the same
    // folder.
    EXPECT_EQ(loading.entries(), list.entries());
}

} // namespace
} // namespace klickrun
