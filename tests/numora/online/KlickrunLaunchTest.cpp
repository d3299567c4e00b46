/*
 * Checks how KlickrunLaunch finds the klickrun program and builds its argument list. find takes an
 * optional folder value, the program's own folder and a predicate deciding what counts as a
 * program, so the parameter cases run on a fixed set of paths. isExecutableFile, the real check,
 * is tried on a temporary folder.
 */
#include "numora/online/KlickrunLaunch.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace numora {
namespace {

using std::filesystem::path;

struct Case {
    const char* title;
    std::optional<std::string> pathValue;
    std::optional<path> found;
};

class FindingKlickrun : public testing::TestWithParam<Case> {};

TEST_P(FindingKlickrun, UsesPathOrElseNumorasOwnFolder) {
    // Both candidate folders hold a program, so each case shows only which folder find chooses.
    const std::set<path> programs = {"/opt/kr/klickrun", "/usr/bin/numora-dir/klickrun"};
    const auto isProgram = [&](const path& file) { return programs.count(file) > 0; };
    EXPECT_EQ(KlickrunLaunch::find(GetParam().pathValue, "/usr/bin/numora-dir", isProgram),
              GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Registry, FindingKlickrun,
    testing::Values(Case{"PathValue", "/opt/kr", path("/opt/kr/klickrun")},
                    Case{"NoPathValue", std::nullopt, path("/usr/bin/numora-dir/klickrun")},
                    Case{"EmptyPathValue", "", path("/usr/bin/numora-dir/klickrun")},
                    // An install that names its folder is taken at its word.
                    Case{"PathValueWithoutKlickrun", "/opt/other", std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.title; });

TEST(KlickrunLaunch, OnlyAnExecutableFileCounts) {
    testsupport::TempFolder folder;
    std::ofstream(folder / "klickrun") << "#!/bin/sh\n";
    // A regular file without execute permission does not count, adding owner execute makes it
    // count, and a folder never counts.
    EXPECT_FALSE(KlickrunLaunch::isExecutableFile(folder / "klickrun"));
    std::filesystem::permissions(folder / "klickrun", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(KlickrunLaunch::isExecutableFile(folder / "klickrun"));
    EXPECT_FALSE(KlickrunLaunch::isExecutableFile(folder.path()));
    EXPECT_EQ(KlickrunLaunch::find(std::nullopt, folder.path()), folder / "klickrun");
}

TEST(KlickrunLaunch, ValuesAreSeparateArgumentsExactlyAsTypedAndThePasswordIsNotAmongThem) {
    const auto arguments =
        KlickrunLaunch::arguments("/home/a b/Tipps/20261213.qks", "1", "anna \" \"x", "");
    EXPECT_EQ(arguments, (std::vector<std::string>{"START", "/home/a b/Tipps/20261213.qks", "1",
                                                   "anna \" \"x", ""}));
}

} // namespace
} // namespace numora
