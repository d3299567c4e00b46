/*
 * Tests for AtomicFile::write. They check that the whole file is replaced, that the old content
 * survives a failure at any step, that a link at a temporary name is left alone, that each write
 * uses its own temporary, that permissions carry over, and that no extra entry stays in the
 * folder. Failures are injected through Options::beforeStep, which is called before each Step and
 * may throw.
 */
#include "common/AtomicFile.h"

#include "common/IoError.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <vector>

using quellmar::AtomicFile;

namespace {

// Reads the file's raw bytes unchanged; a missing file gives an empty string.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    testsupport::TempFolder folder;
    const auto file = folder / "data.bin";
    AtomicFile::write(file, "old content");
    AtomicFile::write(file, "new");
    EXPECT_EQ(readBytes(file), "new");
    // Exactly one entry means the temporary was renamed or removed and nothing else was left
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

std::size_t entriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

// The failure comes through the writer's own seam, so it also happens for root,
// who passes every permission check.
TEST(AtomicFile, AFailureAtAnyStepKeepsTheOldFileCompleteAndLeavesNoTemporary) {
    // Each step gets a fresh folder and old file, so one failing case cannot leave state for the
    // next.
    for (const AtomicFile::Step failing : {AtomicFile::Step::Create, AtomicFile::Step::Write,
                                           AtomicFile::Step::Flush, AtomicFile::Step::Rename}) {
        testsupport::TempFolder folder;
        const auto file = folder / "data.bin";
        AtomicFile::write(file, "old content");
        AtomicFile::Options options;
        options.beforeStep = [&](AtomicFile::Step step) {
            if (step == failing)
                throw quellmar::IoError(file, "injected failure");
        };
        EXPECT_THROW(AtomicFile::write(file, "new", options), quellmar::IoError);
        EXPECT_EQ(readBytes(file), "old content");
        // The step's number is printed on failure to show which of the four steps left a stray
        // entry.
        EXPECT_EQ(entriesIn(folder.path()), 1u) << static_cast<int>(failing);
    }
}

TEST(AtomicFile, ALinkAtTheTemporaryNameIsNeverFollowed) {
    testsupport::TempFolder folder;
    const auto file = folder / "data.bin";
    std::ofstream(folder / "victim") << "keep me";
    // The link sits at the name a temporary might take; afterwards it must still be a link and its
    // target unchanged, so the write neither followed it nor removed it.
    std::filesystem::create_symlink(folder / "victim", folder / "data.bin~tmp");
    AtomicFile::write(file, "new");
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(readBytes(folder / "victim"), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "data.bin~tmp"));
}

TEST(AtomicFile, TwoWritesUseDifferentTemporaries) {
    testsupport::TempFolder folder;
    const auto file = folder / "data.bin";
    std::vector<std::filesystem::path> seen;
    AtomicFile::Options options;
    options.temporaryStem = "data.bin~";
    options.beforeStep = [&](AtomicFile::Step step) {
        if (step != AtomicFile::Step::Write)
            return;
        // Scans at the Write step, when the temporary exists; rfind with position 0 is a prefix
        // test on the stem.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind("data.bin~", 0) == 0)
                seen.push_back(entry.path());
    };
    AtomicFile::write(file, "one", options);
    AtomicFile::write(file, "two", options);
    ASSERT_EQ(seen.size(), 2u);
    // Two differing names show that the temporary name is not fixed for a given file.
    EXPECT_NE(seen[0], seen[1]);
}

TEST(AtomicFile, TheReplacedFileKeepsItsPermissions) {
    using std::filesystem::perms;
    // One owner-only mode and one readable by everyone: both must survive a replacement unchanged.
    for (const perms mode : {perms::owner_read | perms::owner_write,
                             perms::owner_read | perms::group_read | perms::others_read}) {
        testsupport::TempFolder folder;
        const auto file = folder / "data.bin";
        AtomicFile::write(file, "old");
        std::filesystem::permissions(file, mode);
        AtomicFile::write(file, "new");
        EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
        EXPECT_EQ(readBytes(file), "new");
    }
    testsupport::TempFolder folder;
    AtomicFile::Options options;
    // A new file takes options.mode, 0600 here, giving owner read and write only.
    options.mode = 0600;
    AtomicFile::write(folder / "private", "secret", options);
    EXPECT_EQ(std::filesystem::status(folder / "private").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST(AtomicFile, RenameOverADirectoryFailsAndRemovesTheTemporary) {
    testsupport::TempFolder folder;
    const auto target = folder / "blocked";
    // A non-empty directory at the target makes the rename fail; the single remaining entry is
    // that directory, so the temporary is gone.
    std::filesystem::create_directories(target / "inside");
    EXPECT_THROW(AtomicFile::write(target, "x"), quellmar::IoError);
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}
