/*
 * Checks TemplateChoice, which lists the script templates of the Script folder and picks the text
 * to propose, and TemplateUpdate, which builds the download address, parses HTTP dates and decides
 * whether a downloaded body replaces the local template. The decision to replace weighs the local
 * file's modification time against the server's date and checks the body size. For that reason the
 * test pins the file time with last_write_time rather than relying on the time of writing.
 */
#include "common/TextFile.h"
#include "numora/online/TemplateChoice.h"
#include "numora/online/TemplateUpdate.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace numora {
namespace {

using namespace std::chrono;

TEST(TemplateChoice, ListsTheScriptFilesOfTheScriptFolder) {
    testsupport::TempFolder folder;
    const TemplateChoice choice(folder.path());
    EXPECT_TRUE(choice.templates().empty());
    // With no templates listed and nothing remembered, the proposed text is the Script folder
    // itself.
    EXPECT_EQ(choice.initialText("", {}), (folder / "Script").string());

    // A directory named like a template, a .txt file and a .bak copy must all be left out, while
    // the extension matches in any letter case.
    std::filesystem::create_directories(folder / "Script" / "alt.qks");
    for (const char* name : {"demo.qks", "Portal.QKS", "notes.txt", "demo.qks.bak"})
        std::ofstream(folder / "Script" / name) << "x";
    // The order of the listing is not asserted, so the list is sorted before it is compared.
    auto listed = choice.templates();
    std::vector<std::filesystem::path> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::filesystem::path>{folder / "Script" / "Portal.QKS",
                                                          folder / "Script" / "demo.qks"}));
    // Without a remembered path, the last listed template is proposed; a remembered path is
    // proposed as it stands, even one not in the list.
    EXPECT_EQ(choice.initialText("", listed), listed.back().string());
    EXPECT_EQ(choice.initialText("/remembered.qks", listed), "/remembered.qks");
}

TEST(TemplateUpdate, AsksOnlyAConfiguredHttpsAddress) {
    // Only the file name of the template path is used, with .txt appended, and a slash is added
    // when the base address lacks one.
    EXPECT_EQ(TemplateUpdate::address("https://example.invalid/scripts", "/p/Script/demo.qks"),
              "https://example.invalid/scripts/demo.qks.txt");
    EXPECT_EQ(TemplateUpdate::address("HTTPS://example.invalid/s/", "demo.qks"),
              "HTTPS://example.invalid/s/demo.qks.txt");
    // An empty address, plain http, a bare scheme and other schemes all give no address; the
    // previous check shows that the scheme may be in capitals.
    for (const char* address : {"", "http://example.invalid/scripts/", "https://", "ftp://x/"})
        EXPECT_FALSE(TemplateUpdate::address(address, "demo.qks")) << address;
}

TEST(TemplateUpdate, ReadsHttpDates) {
    EXPECT_EQ(TemplateUpdate::parseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"),
              sys_days(1994y / November / 6) + 8h + 49min + 37s);
    // Rejected inputs are an impossible day, a missing GMT, the RFC 850 form, an unknown month and
    // hour 25.
    for (const char* text : {"", "Sun, 31 Feb 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37",
                             "Sunday, 06-Nov-94 08:49:37 GMT", "Sun, 06 Xyz 1994 08:49:37 GMT",
                             "Sun, 06 Nov 1994 25:49:37 GMT"})
        EXPECT_FALSE(TemplateUpdate::parseHttpDate(text)) << text;
}

TEST(TemplateUpdate, ReplacesOnlyAnExistingOlderTemplateWithABodyOfSensibleSize) {
    testsupport::TempFolder folder;
    const auto local = folder / "demo.qks";
    // The local template was written at a fixed moment, not at today's.
    const sys_seconds now = sys_days{year{2026} / 12 / 14} + 9h;
    // A template that does not exist locally is never replaced.
    EXPECT_FALSE(TemplateUpdate::shouldReplace(local, now + 1h, 10)) << "never created";
    std::ofstream(local) << "old";
    std::filesystem::last_write_time(local, file_clock::from_sys(now));
    // Replacement needs all three conditions: a server date later than the local file time, a body
    // size above zero, and a size of at most kLargestTemplate.
    EXPECT_TRUE(TemplateUpdate::shouldReplace(local, now + 1h, 10));
    EXPECT_FALSE(TemplateUpdate::shouldReplace(local, now - 1h, 10)) << "local is newer";
    EXPECT_FALSE(TemplateUpdate::shouldReplace(local, now + 1h, 0));
    EXPECT_FALSE(
        TemplateUpdate::shouldReplace(local, now + 1h, TemplateUpdate::kLargestTemplate + 1));
    EXPECT_TRUE(TemplateUpdate::replace(local, "new"));
    EXPECT_EQ(quellmar::TextFile::read(local), "new");
}

} // namespace
} // namespace numora
