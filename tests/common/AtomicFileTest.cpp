#include "common/AtomicFile.h"
#include "common/IoError.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using quellmar::AtomicFile;

namespace {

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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(AtomicFile, FailureKeepsTheOldFileComplete) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    testsupport::TempFolder folder;
    const auto file = folder / "data.bin";
    AtomicFile::write(file, "old content");
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    EXPECT_THROW(AtomicFile::write(file, "new"), quellmar::IoError);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readBytes(file), "old content");
}

TEST(AtomicFile, RenameOverADirectoryFailsAndRemovesTheTemporary) {
    testsupport::TempFolder folder;
    const auto target = folder / "blocked";
    std::filesystem::create_directories(target / "inside");
    EXPECT_THROW(AtomicFile::write(target, "x"), quellmar::IoError);
    EXPECT_FALSE(std::filesystem::exists(folder / "blocked~tmp"));
}
