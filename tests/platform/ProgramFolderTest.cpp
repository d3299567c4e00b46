/*
 * Checks how ProgramFolder picks the data folder for an executable's folder. A sibling
 * share/quellmar makes it an installation, whose data goes under XDG_DATA_HOME/Quellmar/<program>;
 * any other folder keeps its data beside the executable. The fixture points XDG_DATA_HOME into its
 * temporary root for each test. Afterwards it restores the earlier value, or unsets the variable
 * if there was none.
 */
#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quellmar {
namespace {

// XDG_DATA_HOME points into a temporary folder for one test.
class ProgramFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // previous_ is set only when the variable existed, which decides between restoring and
        // unsetting in TearDown.
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            previous_ = old;
        ::setenv("XDG_DATA_HOME", (root_ / "data-home").c_str(), 1);
    }
    void TearDown() override {
        if (previous_)
            ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    // Creates root_/relative with all missing parents; a folder that already exists is no error.
    std::filesystem::path folder(const std::string& relative) {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path);
        return path;
    }

    testsupport::TempFolder root_;
    std::optional<std::string> previous_;
};

TEST_F(ProgramFolderTest, AnInstallationKeepsItsDataInTheUserFolderAndReadsShareQuellmar) {
    const std::filesystem::path bin = folder("prefix/bin");
    folder("prefix/share/quellmar");

    // prefix/bin counts as installed because prefix/share/quellmar exists beside it.
    EXPECT_EQ(ProgramFolder::installedDataFolder(bin), root_ / "prefix/share/quellmar");
    // Even a writable bin folder (root installed it) is never written into.
    const std::filesystem::path chosen = ProgramFolder::resolveFor(bin, "Numora");
    // resolveFor also creates the chosen folder, as the next check shows.
    EXPECT_EQ(chosen, root_ / "data-home/Quellmar/Numora");
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST_F(ProgramFolderTest, ABuildTreeOrPortableFolderKeepsItsDataBesideTheExecutable) {
    // Neither folder has a share/quellmar beside it, so each keeps its data in itself and nothing
    // is created under data-home.
    for (const char* relative : {"build/numora/app", "portable"}) {
        const std::filesystem::path own = folder(relative);
        EXPECT_EQ(ProgramFolder::installedDataFolder(own), std::nullopt) << relative;
        EXPECT_EQ(ProgramFolder::resolveFor(own, "Klickrun"), own) << relative;
    }
    EXPECT_FALSE(std::filesystem::exists(root_ / "data-home/Quellmar/Klickrun"));
}

TEST_F(ProgramFolderTest, AShareFolderOfAnotherProgramDoesNotMakeAnInstallation) {
    const std::filesystem::path bin = folder("prefix/bin");
    // A share folder counts only when it holds quellmar.
    folder("prefix/share/other");
    EXPECT_EQ(ProgramFolder::installedDataFolder(bin), std::nullopt);
}

} // namespace
} // namespace quellmar
