/*
 * Checks how a script name is resolved to a file on disk when letter case may differ. Each
 * parameter row writes its files into a fresh temporary folder, next to a directory named like a
 * script, then looks up the asked name. The result is compared with the expected file, or with no
 * result at all. A separate test runs the lookup on a bare name from inside the folder and expects
 * a bare name back.
 */
#include "klickrun/script/ScriptFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace klickrun {
namespace {

// The files of a folder, the name a script gives, and the file it means.
struct Lookup {
    // Printed by PrintTo and used as the generated test name, so a failure names its row.
    const char* name;
    std::vector<std::string> files;
    std::string asked;
    // The file the lookup must return, or nullopt when no file may be chosen.
    std::optional<std::string> found;

    friend void PrintTo(const Lookup& lookup, std::ostream* out) { *out << lookup.name; }
};

class FindIgnoringCase : public ::testing::TestWithParam<Lookup> {
protected:
    testsupport::TempFolder folder;
};

TEST_P(FindIgnoringCase, InTheScriptsFolder) {
    const Lookup& lookup = GetParam();
    for (const std::string& file : lookup.files)
        ScriptFile::write(folder / file, {"SETTEXT1=" + file});
    // A directory whose name differs from FolderIsNoScript's asked name only in case, so that row
    // proves directories are passed over.
    std::filesystem::create_directory(folder / "ordner.qks");
    const std::optional<std::filesystem::path> found =
        ScriptFile::findIgnoringCase(folder / lookup.asked);
    if (lookup.found) {
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, folder / *lookup.found);
    } else {
        // The streamed *found is evaluated only when the expectation fails, so it shows the
        // unexpected path.
        EXPECT_FALSE(found) << *found;
    }
}

// Two files differing only in case: an exact match wins, but without one the lookup refuses to
// pick either.
const Lookup kLookups[] = {
    {"ExactName", {"Abruf.qks"}, "Abruf.qks", "Abruf.qks"},
    {"OtherCase", {"s10_b.qks"}, "S10_B.QKS", "s10_b.qks"},
    {"ExactNameAmongSeveral", {"neu.qks", "NEU.qks"}, "NEU.qks", "NEU.qks"},
    {"SeveralWithoutTheExactName", {"neu.qks", "NEU.qks"}, "Neu.qks", std::nullopt},
    {"NoneMatches", {"alt.qks"}, "neu.qks", std::nullopt},
    // Only ASCII letters are folded; other letters must be written as in the name.
    {"UmlautsCompareExactly", {"ändern.qks"}, "ÄNDERN.qks", std::nullopt},
    {"AsciiPartOfAnUmlautName", {"ändern.qks"}, "äNDERN.QKS", "ändern.qks"},
    {"FolderIsNoScript", {}, "ORDNER.QKS", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(ScriptFile, FindIgnoringCase, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptFileTest, NameWithoutAFolderIsLookedUpInTheCurrentFolder) {
    testsupport::TempFolder folder;
    ScriptFile::write(folder / "klein.qks", {});
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const std::optional<std::filesystem::path> found = ScriptFile::findIgnoringCase("KLEIN.qks");
    // The old working directory comes back before the temporary folder is removed at scope end.
    std::filesystem::current_path(previous);
    // A name given without a folder yields a result without the folder prefix.
    EXPECT_EQ(found, std::filesystem::path("klein.qks"));
}

} // namespace
} // namespace klickrun
