/*
 * Checks the settings kept in a registry store under kKey. Script paths are stored as strings
 * "MakroNDatei", intervals as DWORDs "MakroN", and the flat flag as "RIGHT". load is given the
 * store, the scripts folder and a test for whether a file exists. It creates the key, takes each
 * value only when it has the right type, clears paths of files that are gone, and puts Demo.qks
 * into an empty slot 1.
 */
#include "klickrun/host/SurfwerkSettings.h"

#include "common/IoError.h"
#include "support/FakeRegistryStore.h"

#include <gtest/gtest.h>
#include <set>

namespace klickrun {
namespace {

using quellmar::RegistryValue;
using testsupport::FakeRegistryStore;

const std::string kKey = SurfwerkSettings::kKey;

class SurfwerkSettingsTest : public testing::Test {
protected:
    FakeRegistryStore store;
    // The load helper's existence check answers from this set, so a test can make files vanish by
    // editing it.
    std::set<std::filesystem::path> files = {"/p/a.qks", "/p/b.qks", "/p/Demo.qks"};

    SurfwerkSettings load() {
        return SurfwerkSettings::load(
            store, "/p", [&](const std::filesystem::path& f) { return files.count(f) > 0; });
    }
};

// With Demo.qks removed from the set, slot 1 stays empty, so the demo is used only when the file
// exists.
TEST_F(SurfwerkSettingsTest, AnEmptyStoreGivesTheDefaultsWithTheDemoScriptInSlotOne) {
    const SurfwerkSettings settings = load();
    EXPECT_TRUE(store.keyExists(kKey));
    EXPECT_EQ(settings.Makrodatei[0], "/p/Demo.qks");
    for (int slot = 1; slot < 6; ++slot)
        EXPECT_EQ(settings.Makrodatei[slot], "");
    EXPECT_EQ(settings.Makrointervall, (std::array<int, 6>{2, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(settings.SpeedButton5Flat);

    files.clear();
    EXPECT_EQ(load().Makrodatei[0], "");
}

// The third interval is stored as DWORD Makro3, and a false flag is stored as RIGHT = 0. The three
// waits also round-trip, since load must equal saved as a whole.
TEST_F(SurfwerkSettingsTest, SavedValuesReadBack) {
    SurfwerkSettings saved;
    saved.Makrodatei = {"/p/b.qks", "", "/p/a.qks", "", "", "/p/b.qks"};
    saved.Makrointervall = {2, 5, 60, 120, 480, 7};
    saved.SpeedButton5Flat = false;
    saved.waits.settle = std::chrono::milliseconds(2500);
    saved.waits.element = std::chrono::milliseconds(0);
    saved.waits.pageLoad = std::chrono::milliseconds(300000);
    SurfwerkSettings::save(store, saved);
    EXPECT_EQ(store.readDword(kKey, "Makro3"), 60u);
    EXPECT_EQ(store.readString(kKey, "Makro6Datei"), "/p/b.qks");
    EXPECT_EQ(store.readDword(kKey, "RIGHT"), 0u);
    EXPECT_EQ(load(), saved);
}

// The missing paths in slots 1 and 4 are cleared, while slot 2's existing path is kept.
TEST_F(SurfwerkSettingsTest, SlotFilesThatNoLongerExistAreCleared) {
    store.setValues(kKey, {{"Makro1Datei", std::string("/p/gone.qks")},
                           {"Makro2Datei", std::string("/p/a.qks")},
                           {"Makro4Datei", std::string("/p/gone.qks")}});
    const SurfwerkSettings settings = load();
    // Slot 1 is empty then and takes the demo script.
    EXPECT_EQ(settings.Makrodatei[0], "/p/Demo.qks");
    EXPECT_EQ(settings.Makrodatei[1], "/p/a.qks");
    EXPECT_EQ(settings.Makrodatei[3], "");
}

TEST_F(SurfwerkSettingsTest, AStoredSlotOneKeepsItsFileOverTheDemo) {
    store.setValue(kKey, "Makro1Datei", std::string("/p/a.qks"));
    EXPECT_EQ(load().Makrodatei[0], "/p/a.qks");
}

// Each wrongly typed value falls back only to its own default: a DWORD path, a string interval and
// a string RIGHT. The correctly typed neighbours are still read.
TEST_F(SurfwerkSettingsTest, ValuesOfTheWrongTypeKeepOnlyTheirOwnDefault) {
    store.setValues(kKey, {{"Makro1Datei", std::uint32_t{7}},
                           {"Makro2Datei", std::string("/p/b.qks")},
                           {"Makro1", std::string("10")},
                           {"Makro2", std::uint32_t{15}},
                           {"RIGHT", std::string("1")}});
    const SurfwerkSettings settings = load();
    EXPECT_EQ(settings.Makrodatei[0], "/p/Demo.qks");
    EXPECT_EQ(settings.Makrodatei[1], "/p/b.qks");
    EXPECT_EQ(settings.Makrointervall[0], 2);
    EXPECT_EQ(settings.Makrointervall[1], 15);
    EXPECT_TRUE(settings.SpeedButton5Flat);
}

// Values below 2 give 2 and values above 480 give 480, but an all-ones DWORD reads back as 2, not
// 480.
TEST_F(SurfwerkSettingsTest, IntervalsAreHeldInTheUpDownsRange) {
    const struct {
        std::uint32_t stored;
        int read;
    } cases[] = {{0, 2}, {1, 2}, {2, 2}, {480, 480}, {481, 480}, {0xFFFFFFFFu, 2}};
    for (const auto& c : cases) {
        store.setValue(kKey, "Makro5", c.stored);
        EXPECT_EQ(load().Makrointervall[4], c.read) << c.stored;
    }
}

TEST_F(SurfwerkSettingsTest, RightIsFlatForAnyValueButZero) {
    store.setValue(kKey, "RIGHT", std::uint32_t{0});
    EXPECT_FALSE(load().SpeedButton5Flat);
    store.setValue(kKey, "RIGHT", std::uint32_t{2});
    EXPECT_TRUE(load().SpeedButton5Flat);
}

// With key creation failing, load still gives the defaults, including the demo script, but save
// throws IoError.
TEST_F(SurfwerkSettingsTest, AStoreThatCannotBeWrittenStillLoadsAndFailsToSave) {
    store.failToCreateKeys = true;
    EXPECT_EQ(load().Makrodatei[0], "/p/Demo.qks");
    EXPECT_THROW(SurfwerkSettings::save(store, SurfwerkSettings{}), quellmar::IoError);
}

} // namespace
} // namespace klickrun
