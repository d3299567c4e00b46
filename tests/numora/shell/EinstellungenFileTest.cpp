/*
 * Runs settings load and save against the file-backed FileRegistryStore instead of a fake, to
 * check that a first start creates the key in a .reg-style file under XDG_CONFIG_HOME and that a
 * second start restores what was saved. ConfigHome points XDG_CONFIG_HOME at a temporary folder
 * for the test's lifetime and restores the earlier value afterwards. The first start runs in an
 * inner block, so its store and session are gone before the file is read and before a second store
 * loads it, as happens across a program restart.
 */
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/shell/Einstellungen.h"
#include "platform/registry/FileRegistryStore.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

using numora::DayCount;
using numora::FensterEinstellungen;
using numora::NumoraSession;

namespace {

// Points XDG_CONFIG_HOME at a folder for the test's lifetime.
class ConfigHome {
public:
    // Remembers any existing value so the destructor can put it back; otherwise the redirection
    // would outlive the test.
    explicit ConfigHome(const std::filesystem::path& folder) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            old_ = old;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    // Unsets the variable when it was unset at construction, rather than leaving the test folder
    // in it.
    ~ConfigHome() {
        if (old_)
            ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

private:
    // Empty when XDG_CONFIG_HOME was not set at construction.
    std::optional<std::string> old_;
};

} // namespace

TEST(EinstellungenFile, AFirstStartIsSavedAndTheNextStartShowsTheSame) {
    const testsupport::TempFolder config;
    const testsupport::TempFolder program;
    const ConfigHome home(config.path());
    const int heute = DayCount::fromCivil(2026, 8, 19);
    {
        // Created after ConfigHome, so the store's file is expected under the temporary config
        // folder.
        quellmar::FileRegistryStore store;
        NumoraSession session(program.path());
        FensterEinstellungen fenster;
        numora::EinstellungenLaden(store, session, fenster, heute);
        ASSERT_TRUE(store.keyExists(numora::kEinstellungenSchluessel));
        EXPECT_EQ(store.file(), config.path() / "Quellmar" / "HKCU.reg");
        // A first start with nothing stored gives language index 3.
        EXPECT_EQ(fenster.Sprachindex, 3);

        session.slip.setCell(0, 0, "14");
        session.slip.setCell(0, 5, "7");
        session.parameters.UpDown8.setPosition(7);
        session.Startdatum = heute - 100;
        fenster.ProxyHostEdit = "proxy.intern";
        fenster.ProxyPortEdit = "3128";
        fenster.height = 560;
        fenster.width = 600;
        numora::EinstellungenSpeichern(store, session, fenster);
    }

    const std::string text = quellmar::TextFile::read(config.path() / "Quellmar" / "HKCU.reg");
    // Each line is expected in registry export syntax ending in CR LF; the date is checked only up
    // to its hex: prefix, since its bytes encode a floating-point day.
    for (const char* line :
         {"[HKEY_CURRENT_USER\\SOFTWARE\\Quellmar\\Numora]\r\n", "\"Chekcbox3\"=dword:00000001\r\n",
          "\"UpDown8\"=dword:00000007\r\n", "\"Edit1\"=\"14\"\r\n", "\"Edit2\"=\"\"\r\n",
          "\"ProxyHostEdit\"=\"proxy.intern\"\r\n", "\"DateTimePicker2\"=hex:"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    quellmar::FileRegistryStore store;
    NumoraSession next(program.path());
    FensterEinstellungen fenster;
    numora::EinstellungenLaden(store, next, fenster, heute);
    EXPECT_EQ(next.slip.cell(0, 0), "14");
    EXPECT_EQ(next.slip.cell(0, 5), "7");
    EXPECT_EQ(next.parameters.UpDown8.position(), 7);
    EXPECT_EQ(next.Startdatum, heute - 100);
    EXPECT_EQ(fenster.ProxyHostEdit, "proxy.intern");
    EXPECT_EQ(fenster.ProxyPortEdit, "3128");
    EXPECT_EQ(fenster.height, 560);
    // Reading a file written by the same code must report no problems.
    EXPECT_TRUE(store.problems().empty());
}
