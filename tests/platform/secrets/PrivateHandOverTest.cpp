/*
 * Tests the one-time hand-over of a secret through a file. PrivateHandOver::write puts the secret
 * into a new file in the given folder that only its owner can read and write. take and receive
 * read such a file once and delete it; they refuse links, folders, pipes, files others can access,
 * files over kLargest bytes and missing files, and leave those in place. The tests also cover the
 * kVariable environment route, the choice of folder, the clearing of leftovers and the process
 * being made non-dumpable around the secret.
 */
#include "platform/secrets/PrivateHandOver.h"
#include "platform/secrets/DumpProtection.h"

#include <sys/prctl.h>

#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quellmar {
namespace {

namespace fs = std::filesystem;

TEST(PrivateHandOver, TheSecretArrivesIntactInAFileOnlyTheUserCanReadAndIsGoneAfterwards) {
    testsupport::TempFolder folder;
    // Spaces, quotes, non-ASCII letters, a newline, a tab and shell-like text show that the bytes
    // come back unaltered, with no quoting or trimming.
    const std::string secret = "pa ss\"wörd ßÄ\n\t'; rm -rf /";
    const fs::path file = PrivateHandOver::write(secret, folder.path());
    EXPECT_EQ(file.parent_path(), folder.path());
    // Masking with perms::all drops the special bits, so exactly owner read and write (0600) must
    // remain.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(PrivateHandOver::take(file), secret);
    EXPECT_FALSE(fs::exists(file));
    // The file is gone after the first take, so a second take gives an empty result.
    EXPECT_FALSE(PrivateHandOver::take(file)) << "taken once only";
}

TEST(PrivateHandOver, AFileOthersCouldReadOrALinkIsNotTakenAndStays) {
    testsupport::TempFolder folder;
    const fs::path open = folder / "open";
    std::ofstream(open) << "secret";
    // Group read alone (0640) is enough for a refusal.
    fs::permissions(open, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(PrivateHandOver::take(open));
    EXPECT_TRUE(fs::exists(open));

    const fs::path target = PrivateHandOver::write("secret", folder.path());
    fs::create_symlink(target, folder / "link");
    // The link points to a proper hand-over file; only the link is refused, and the target stays.
    EXPECT_FALSE(PrivateHandOver::take(folder / "link"));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_FALSE(PrivateHandOver::take(folder.path())) << "a folder";
}

// The receiver tells its user why it refused a hand-over, naming the file.
TEST(PrivateHandOver, ARefusalNamesTheFileAndTheReason) {
    testsupport::TempFolder folder;
    const fs::path open = folder / "open";
    std::ofstream(open) << "secret";
    fs::permissions(open, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_symlink(PrivateHandOver::write("secret", folder.path()), folder / "link");
    const fs::path fifo = folder / "fifo";
    // The pipe has mode 0600, so only its file type can cause the refusal.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte over kLargest, written as a real hand-over file, so only its size is at fault.
    const fs::path large = PrivateHandOver::write(std::string(PrivateHandOver::kLargest + 1, 'x'),
                                                  folder.path());
    const std::pair<fs::path, std::string> cases[] = {
        {open, "ist auch für andere les- oder schreibbar"},
        {folder / "link", "ist ein symbolischer Verweis"},
        {fifo, "ist keine gewöhnliche Datei"},
        {large, "ist größer als 65536 Bytes"},
        {folder / "fehlt", "ist nicht (mehr) vorhanden"},
    };
    for (const auto& [file, reason] : cases) {
        const HandOverReceipt receipt = PrivateHandOver::receive(file);
        EXPECT_TRUE(receipt.refused()) << file;
        // The refusal text is exactly the path, one space, then the reason.
        EXPECT_EQ(receipt.refusal, file.string() + " " + reason);
        EXPECT_FALSE(receipt.taken());
    }
    ::unsetenv(PrivateHandOver::kVariable);
    EXPECT_EQ(PrivateHandOver::receiveFromEnvironment().outcome,
              HandOverReceipt::Outcome::NotOffered);
}

TEST(PrivateHandOver, TheEnvironmentNamesTheFileOnceAndNoLonger) {
    testsupport::TempFolder folder;
    const fs::path file = PrivateHandOver::write("geheim", folder.path());
    ::setenv(PrivateHandOver::kVariable, file.c_str(), 1);
    EXPECT_EQ(PrivateHandOver::receiveFromEnvironment(folder.path()).taken(), "geheim");
    // Receiving removes the variable, so the later takeFromEnvironment finds nothing.
    EXPECT_EQ(std::getenv(PrivateHandOver::kVariable), nullptr);
    EXPECT_FALSE(PrivateHandOver::takeFromEnvironment());
}

TEST(PrivateHandOver, TheRuntimeFolderIsPreferred) {
    testsupport::TempFolder folder;
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    EXPECT_EQ(PrivateHandOver::defaultFolder(), folder.path());
    ::setenv("XDG_RUNTIME_DIR", (folder / "missing").c_str(), 1);
    EXPECT_EQ(PrivateHandOver::defaultFolder(), fs::temp_directory_path());
}

} // namespace
} // namespace quellmar

namespace quellmar {
namespace {

// The variable may name any file of the user's; only a hand-over file in the
// hand-over folder is read and deleted, and untaken ones are cleared away.
TEST(PrivateHandOver, OnlyAHandOverFileIsTakenAndLeftoversAreRemoved) {
    testsupport::TempFolder folder;
    const std::filesystem::path own = folder / "notizen.txt";
    std::ofstream(own) << "privat";
    std::filesystem::permissions(own, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::owner_write);
    ::setenv(PrivateHandOver::kVariable, own.c_str(), 1);
    // The file has the same 0600 mode as a hand-over file, so the refusal can only come from it
    // not being a hand-over file.
    const HandOverReceipt receipt = PrivateHandOver::receiveFromEnvironment(folder.path());
    // On failure this shows whatever secret was read.
    EXPECT_TRUE(receipt.refused()) << receipt.secret;
    EXPECT_TRUE(std::filesystem::exists(own)) << "another file stays";

    const std::filesystem::path left = PrivateHandOver::write("geheim", folder.path());
    EXPECT_TRUE(PrivateHandOver::isHandOverFile(left, folder.path()));
    testsupport::TempFolder other;
    // The same file counts as a hand-over file only within the folder it was written to.
    EXPECT_FALSE(PrivateHandOver::isHandOverFile(left, other.path())) << "only in its folder";
    PrivateHandOver::removeLeftovers(folder.path());
    // The untaken hand-over file is deleted, while the user's own file in the same folder stays.
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(own));
}

// A program holding the password leaves no core dump and cannot be read by
// other processes of the user.
TEST(DumpProtection, AProgramHoldingThePasswordIsNotDumpable) {
    testsupport::TempFolder folder;
    const std::filesystem::path file = PrivateHandOver::write("geheim", folder.path());
    // Writing alone already made the process non-dumpable.
    EXPECT_FALSE(DumpProtection::dumpable()) << "the writer holds it";
    ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
    ASSERT_TRUE(DumpProtection::dumpable());
    EXPECT_EQ(PrivateHandOver::take(file), "geheim");
    EXPECT_EQ(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0) << "the reader holds it";
}

} // namespace
} // namespace quellmar
