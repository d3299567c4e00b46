#include "platform/registry/FileRegistryStore.h"

#include "common/TextFile.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using quellmar::FileRegistryStore;
using quellmar::RegistryBinary;
using quellmar::RegistryType;
using quellmar::RegistryTypeError;
using quellmar::RegistryValue;

namespace {

const std::string kKey = "\\SOFTWARE\\Quellmar\\Numora";

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class FileRegistryStoreTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    std::filesystem::path file = folder.path() / "Quellmar" / "HKCU.reg";
    FileRegistryStore store{file};
};

} // namespace

TEST_F(FileRegistryStoreTest, ValuesWrittenByOneProgramAreReadByAnother) {
    store.setValues(kKey, {{"Land", std::uint32_t{1}},
                           {"ProxyHostEdit", std::string("proxy.example")},
                           {"DateTimePicker2", RegistryBinary{0, 0, 0, 0, 0, 0x66, 0xe3, 0x40}}});
    const FileRegistryStore other(file);
    EXPECT_EQ(other.readDword(kKey, "Land"), 1u);
    EXPECT_EQ(other.readString(kKey, "proxyhostedit"), "proxy.example");
    EXPECT_EQ(other.readBinary(kKey, "DateTimePicker2")->size(), 8u);
    EXPECT_EQ(other.readString(kKey, "Missing"), std::nullopt);
    EXPECT_EQ(other.readDword("\\SOFTWARE\\Nowhere", "Land"), std::nullopt);
    EXPECT_TRUE(other.problems().empty());
}

// A writer killed between creating its temporary and renaming it leaves the
// temporary behind; the next store to write removes such files, and only
// those: its own names, regular files, its user's.
TEST_F(FileRegistryStoreTest, TheFirstWriteRemovesLeftoverTemporariesOfOurOwn) {
    const std::filesystem::path dir = file.parent_path();
    writeBytes(file, "Windows Registry Editor Version 5.00\r\n");
    const std::vector<std::string> leftovers = {"HKCU.reg~tmp.a1b2c3d4",
                                                "HKCU.reg.bad~tmp.zz99zz99"};
    const std::vector<std::string> others = {"HKCU.reg~tmp.short", "HKCU.reg~tmp.ABCDEFGH",
                                             "Other.reg~tmp.a1b2c3d4", "HKCU.reg~tmp.a1b2c3d4x"};
    for (const std::string& name : leftovers)
        writeBytes(dir / name, "[HKEY_CURRENT_USER\\SOFTWARE]\r\n");
    for (const std::string& name : others)
        writeBytes(dir / name, "kept");
    const std::filesystem::path target = folder.path() / "elsewhere";
    writeBytes(target, "kept");
    std::filesystem::create_symlink(target, dir / "HKCU.reg~tmp.link0000");
    const std::filesystem::path foreign = dir / "HKCU.reg~tmp.f0reign0";
    writeBytes(foreign, "kept");
    const bool canGiveAway = ::geteuid() == 0 && ::chown(foreign.c_str(), 65534, 65534) == 0;

    store.setValues(kKey, {{"Land", std::uint32_t{3}}});

    for (const std::string& name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "HKCU.reg~tmp.link0000"));
    EXPECT_EQ(bytesOf(target), "kept");
    if (canGiveAway)
        EXPECT_TRUE(std::filesystem::exists(foreign)) << "another user's file";
    EXPECT_EQ(store.readDword(kKey, "Land"), 3u);
}

TEST_F(FileRegistryStoreTest, ReadingAValueAsAnotherTypeIsAnError) {
    store.setValues(
        kKey,
        {{"Number", std::uint32_t{5}}, {"Text", std::string("5")}, {"Bytes", RegistryBinary{5}}});
    EXPECT_THROW(store.readString(kKey, "Number"), RegistryTypeError);
    EXPECT_THROW(store.readBinary(kKey, "Text"), RegistryTypeError);
    try {
        store.readDword(kKey, "Bytes");
        FAIL() << "a binary value read as a number";
    } catch (const RegistryTypeError& error) {
        EXPECT_EQ(error.name(), "Bytes");
        EXPECT_EQ(error.expected(), RegistryType::Dword);
        EXPECT_EQ(error.actual(), RegistryType::Binary);
        EXPECT_NE(std::string(error.what()).find("\"Bytes\""), std::string::npos);
    }
}

TEST_F(FileRegistryStoreTest, KeysAreCreatedWithTheirParentsAndMatchedWithoutCase) {
    EXPECT_FALSE(store.keyExists(kKey));
    store.createKey(kKey);
    store.createKey("\\SOFTWARE\\Quellmar\\Surfwerk\\Settings");
    EXPECT_TRUE(store.keyExists("software\\QUELLMAR\\numora\\"));
    EXPECT_EQ(store.subKeys("\\SOFTWARE\\Quellmar"),
              (std::vector<std::string>{"Numora", "Surfwerk"}));
    EXPECT_EQ(store.subKeys(""), std::vector<std::string>{"SOFTWARE"});

    store.setValue(kKey, "Edit1", std::string("7"));
    store.setValue(kKey, "EDIT1", std::string("8"));
    store.setValue(kKey, "Edit2", std::string("9"));
    EXPECT_EQ(store.valueNames(kKey), (std::vector<std::string>{"Edit1", "Edit2"}));
    EXPECT_EQ(store.readString(kKey, "edit1"), "8");
    EXPECT_TRUE(store.deleteValue(kKey, "Edit1"));
    EXPECT_FALSE(store.deleteValue(kKey, "Edit1"));
    EXPECT_EQ(FileRegistryStore(file).valueNames(kKey), std::vector<std::string>{"Edit2"});
}

TEST_F(FileRegistryStoreTest, SeesChangesThatAnotherWriterMadeAfterItsFirstRead) {
    store.setValue(kKey, "Sprache", std::uint32_t{3});
    EXPECT_EQ(store.readDword(kKey, "Sprache"), 3u);
    FileRegistryStore(file).setValue(kKey, "Sprache", std::uint32_t{1});
    EXPECT_EQ(store.readDword(kKey, "Sprache"), 1u);
}

TEST_F(FileRegistryStoreTest, OpeningAnExistingKeyDoesNotRewriteTheFile) {
    store.setValue(kKey, "Land", std::uint32_t{1});
    const auto before = std::filesystem::last_write_time(file);
    const std::string bytes = bytesOf(file);
    FileRegistryStore(file).createKey(kKey);
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
    EXPECT_EQ(bytesOf(file), bytes);
}

TEST_F(FileRegistryStoreTest, ADamagedFileKeepsItsReadableValuesAndIsBackedUpBeforeTheNextSave) {
    const std::string damaged = "Windows Registry Editor Version 5.00\r\n\r\n"
                                "[HKEY_CURRENT_USER\\SOFTWARE\\Quellmar\\Numora]\r\n"
                                "\"Land\"=dword:00000002\r\n"
                                "\"Big\"=hex(b):01,00,00,00,00,00,00,00\r\n"
                                "\"Broken\"=\"no end\r\n"
                                "\"URLEdit\"=\"https://example.org\"\r\n";
    writeBytes(file, damaged);

    EXPECT_EQ(store.readDword(kKey, "Land"), 2u);
    EXPECT_EQ(store.readString(kKey, "URLEdit"), "https://example.org");
    EXPECT_EQ(store.value(kKey, "Big"), std::nullopt);
    EXPECT_EQ(store.value(kKey, "Broken"), std::nullopt);
    const std::vector<std::string> problems = store.problems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find(file.string() + ", line 5: "), std::string::npos) << problems[0];
    EXPECT_FALSE(std::filesystem::exists(store.damagedCopy())) << "reading changes nothing";

    store.setValue(kKey, "Sprache", std::uint32_t{3});

    EXPECT_EQ(store.damagedCopy(), folder.path() / "Quellmar" / "HKCU.reg.bad");
    EXPECT_EQ(bytesOf(store.damagedCopy()), damaged);
    const FileRegistryStore reread(file);
    EXPECT_TRUE(reread.problems().empty());
    EXPECT_EQ(reread.readDword(kKey, "Land"), 2u);
    EXPECT_EQ(reread.readDword(kKey, "Sprache"), 3u);
    EXPECT_EQ(reread.readString(kKey, "URLEdit"), "https://example.org");
}

TEST_F(FileRegistryStoreTest, BinaryJunkInPlaceOfTheFileIsKeptAsCopyAndReplaced) {
    std::string junk(3000, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<char>((i * 89 + 13) % 256);
    writeBytes(file, junk);
    EXPECT_EQ(store.readDword(kKey, "Land"), std::nullopt);
    EXPECT_FALSE(store.problems().empty());

    store.setValue(kKey, "Land", std::uint32_t{1});
    EXPECT_EQ(bytesOf(store.damagedCopy()), junk);
    EXPECT_EQ(FileRegistryStore(file).readDword(kKey, "Land"), 1u);
}

TEST_F(FileRegistryStoreTest, TheFileAndItsDamagedCopyAreReadableByTheUserOnly) {
    const mode_t savedMask = ::umask(022);
    writeBytes(file, "not a settings file");
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    store.setValue("\\SOFTWARE\\Quellmar\\Surfwerk\\Settings", "TEXT2", std::string("geheim"));
    ::umask(savedMask);

    for (const std::filesystem::path& written : {file, store.damagedCopy()}) {
        const auto perms = std::filesystem::status(written).permissions();
        EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none)
            << written;
    }
}

TEST(FileRegistryStoreLocation, FollowsXdgConfigHome) {
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string restoreXdg = savedXdg ? savedXdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";

    ::setenv("XDG_CONFIG_HOME", "/tmp/config-of-test", 1);
    EXPECT_EQ(FileRegistryStore::defaultFile(), "/tmp/config-of-test/Quellmar/HKCU.reg");
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(FileRegistryStore::defaultFile(),
              std::filesystem::path(home) / ".config/Quellmar/HKCU.reg");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(FileRegistryStore::defaultFile(),
              std::filesystem::path(home) / ".config/Quellmar/HKCU.reg");

    if (savedXdg)
        ::setenv("XDG_CONFIG_HOME", restoreXdg.c_str(), 1);
}

namespace {

constexpr int kWritesPerProcess = 150;

// Runs in a child process: writes its own values one change at a time.
[[noreturn]] void writeManyValues(const std::filesystem::path& file, const std::string& prefix) {
    int status = 0;
    try {
        FileRegistryStore own(file);
        for (int i = 0; i < kWritesPerProcess; ++i)
            own.setValue(kKey, prefix + std::to_string(i), static_cast<std::uint32_t>(i));
    } catch (...) {
        status = 1;
    }
    std::_Exit(status);
}

pid_t startWriter(const std::filesystem::path& file, const std::string& prefix) {
    const pid_t child = ::fork();
    if (child == 0)
        writeManyValues(file, prefix);
    return child;
}

} // namespace

TEST_F(FileRegistryStoreTest, TwoProcessesWritingAtOnceLoseNoValue) {
    store.setValue(kKey, "Start", std::string("before"));
    const pid_t numora = startWriter(file, "Numora");
    const pid_t klickrun = startWriter(file, "Klickrun");
    ASSERT_GT(numora, 0);
    ASSERT_GT(klickrun, 0);

    // Meanwhile a reader must only ever see whole files.
    int running = 2;
    while (running > 0) {
        const FileRegistryStore reader(file);
        EXPECT_TRUE(reader.problems().empty());
        int status = 0;
        for (const pid_t child : {numora, klickrun})
            if (::waitpid(child, &status, WNOHANG) == child) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                --running;
            }
    }

    const FileRegistryStore after(file);
    EXPECT_EQ(after.readString(kKey, "Start"), "before");
    for (const char* prefix : {"Numora", "Klickrun"})
        for (int i = 0; i < kWritesPerProcess; ++i)
            EXPECT_EQ(after.readDword(kKey, prefix + std::to_string(i)),
                      static_cast<std::uint32_t>(i))
                << prefix << i;
    EXPECT_EQ(after.valueNames(kKey).size(), 2u * kWritesPerProcess + 1);
}
