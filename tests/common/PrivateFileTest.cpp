#include "common/PrivateFile.h"

#include "common/IoError.h"
#include "common/TextFile.h"
#include "support/TempFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using quellmar::IoError;
using quellmar::PrivateFile;
using quellmar::TextFile;

namespace {

constexpr uid_t kOtherUser = 65534;

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned modeOf(const std::filesystem::path& file) {
    struct stat status {};
    ::stat(file.c_str(), &status);
    return status.st_mode & 07777;
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes, unsigned mode) {
    std::ofstream(file, std::ios::binary) << bytes;
    ::chmod(file.c_str(), mode);
}

// Every way a file of the user's own is written, each on a fresh name.
struct Writer {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
};

const Writer kWriters[] = {
    {"PrivateFile::write", [](const auto& file) { PrivateFile::write(file, "neu"); }},
    {"PrivateFile::append", [](const auto& file) { PrivateFile::append(file, "neu"); }},
    {"TextFile::appendPrivateLine",
     [](const auto& file) { TextFile::appendPrivateLine(file, "neu"); }},
    {"TextFile::writePrivateLines",
     [](const auto& file) { TextFile::writePrivateLines(file, {"neu"}); }},
};

// A name in a folder others write into may be another user's link to a
// file of the user's: nothing is written through it. A link the user made
// (a log kept elsewhere) leads to the user's own file.
TEST(PrivateFile, AnotherUsersLinkAtTheNameIsRefusedAndItsTargetStaysAsItWas) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        testsupport::TempFolder folder;
        const auto target = folder / "bashrc";
        writeBytes(target, "alias ls=ls\n", 0644);
        std::filesystem::create_symlink(target, folder / "link");
        ASSERT_EQ(::lchown((folder / "link").c_str(), kOtherUser, kOtherUser), 0);
        try {
            writer.write(folder / "link");
            ADD_FAILURE() << "written through the link";
        } catch (const IoError& error) {
            EXPECT_EQ(error.file(), folder / "link");
            EXPECT_NE(error.reason().find("symbolic link"), std::string::npos) << error.what();
        }
        EXPECT_EQ(readBytes(target), "alias ls=ls\n");
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    }
}

TEST(PrivateFile, AnOwnLinkLeadsOnlyToAFileOfTheUsersOwn) {
    testsupport::TempFolder folder;
    writeBytes(folder / "ziel.txt", "alt\r\n", 0600);
    std::filesystem::create_symlink(folder / "ziel.txt", folder / "log.txt");
    PrivateFile::append(folder / "log.txt", "neu\r\n");
    EXPECT_EQ(readBytes(folder / "ziel.txt"), "alt\r\nneu\r\n");
    if (::geteuid() != 0)
        return;
    // The user's own link to another user's file.
    ASSERT_EQ(::chown((folder / "ziel.txt").c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_THROW(PrivateFile::append(folder / "log.txt", "x"), IoError);
    EXPECT_EQ(readBytes(folder / "ziel.txt"), "alt\r\nneu\r\n");
}

// A file another user prepared at the name (to read what comes, or a file
// of that user's own) is neither written nor replaced.
TEST(PrivateFile, AFileOfAnotherOwnerIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        testsupport::TempFolder folder;
        const auto file = folder / "fremd.txt";
        writeBytes(file, "gehört nobody\n", 0666);
        ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherUser), 0);
        try {
            writer.write(file);
            ADD_FAILURE() << "another user's file was written";
        } catch (const IoError& error) {
            EXPECT_NE(error.reason().find("another user"), std::string::npos) << error.what();
        }
        EXPECT_EQ(readBytes(file), "gehört nobody\n");
    }
}

TEST(PrivateFile, NewFilesAreTheUsersAlone) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        testsupport::TempFolder folder;
        const mode_t old = ::umask(0);
        writer.write(folder / "neu.txt");
        ::umask(old);
        EXPECT_EQ(modeOf(folder / "neu.txt"), 0600u);
    }
}

// An existing file of the user's keeps its owner's permissions only: what
// is written into it is for the user alone.
TEST(PrivateFile, AReplacedFileKeepsOnlyItsOwnersPermissions) {
    const struct {
        unsigned before;
        unsigned after;
    } cases[] = {{0666, 0600}, {0644, 0600}, {0755, 0700}, {0600, 0600}};
    for (const auto& c : cases) {
        testsupport::TempFolder folder;
        const auto file = folder / "daten.txt";
        writeBytes(file, "alt\r\n", c.before);
        TextFile::writePrivateLines(file, {"neu"});
        EXPECT_EQ(modeOf(file), c.after) << std::oct << c.before;
        EXPECT_EQ(readBytes(file), "neu\r\n");
    }
    testsupport::TempFolder folder;
    writeBytes(folder / "lauf.jsonl", "{}\n", 0644);
    PrivateFile::write(folder / "lauf.jsonl", "{\"t\":0}\n");
    EXPECT_EQ(modeOf(folder / "lauf.jsonl"), 0600u) << "a run log or a picture written again";
}

TEST(PrivateFile, AppendingAddsAtTheEndOfAnOwnFile) {
    testsupport::TempFolder folder;
    writeBytes(folder / "zeilen.txt", "eins\r\n", 0640);
    TextFile::appendPrivateLine(folder / "zeilen.txt", "zwei");
    EXPECT_EQ(readBytes(folder / "zeilen.txt"), "eins\r\nzwei\r\n");
    EXPECT_EQ(modeOf(folder / "zeilen.txt"), 0640u) << "the user's own choice stays";
    EXPECT_THROW(PrivateFile::append(folder.path(), "x"), IoError) << "a folder is no file";
}

} // namespace
