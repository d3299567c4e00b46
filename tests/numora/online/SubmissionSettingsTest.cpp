/*
 * Checks that SubmissionSettings::load reads the submission values from one registry key, creating
 * the key when it is missing, and that save writes the confirmed values back. Values that are
 * missing, or stored with a type other than the expected one, read as empty. All tests run on an
 * in-memory FakeRegistryStore.
 */
#include "numora/online/SubmissionSettings.h"

#include "support/FakeRegistryStore.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

constexpr const char* kKey = SubmissionSettings::kKey;

TEST(SubmissionSettings, MissingValuesReadEmptyAndTheKeyIsCreated) {
    testsupport::FakeRegistryStore store;
    const SubmissionSettings settings = SubmissionSettings::load(store);
    // load creates the key even when nothing is stored in it.
    EXPECT_TRUE(store.keyExists(kKey));
    EXPECT_FALSE(settings.path);
    EXPECT_EQ(settings.script, "");
    EXPECT_EQ(settings.zahl1, "");
    EXPECT_FALSE(settings.legacyText2);
    EXPECT_EQ(settings.scriptsAddress, "");
}

TEST(SubmissionSettings, TheLastConfirmedValuesAreRememberedWithoutThePassword) {
    testsupport::FakeRegistryStore store;
    store.setValue(kKey, "Path", std::string("/opt/klickrun"));
    // A value left by an older version is read into legacyText2.
    store.setValue(kKey, "NumoraText2", std::string("clear text of an older version"));
    SubmissionSettings settings = SubmissionSettings::load(store);
    EXPECT_EQ(settings.legacyText2, "clear text of an older version");
    settings.script = "/p/Script/demo.qks";
    settings.zahl1 = "1";
    settings.text1 = "anna";
    settings.zahl2 = "2,5";
    // text1 and the other fields set here are expected back after a fresh load.
    settings.save(store);

    const SubmissionSettings again = SubmissionSettings::load(store);
    EXPECT_EQ(again.path, "/opt/klickrun");
    EXPECT_EQ(again.script, "/p/Script/demo.qks");
    EXPECT_EQ(again.zahl1, "1");
    EXPECT_EQ(again.text1, "anna");
    EXPECT_EQ(again.zahl2, "2,5");
    // save removes NumoraText2, so a second load finds neither the field nor the stored value.
    EXPECT_FALSE(again.legacyText2);
    EXPECT_FALSE(store.value(kKey, "NumoraText2"));
}

TEST(SubmissionSettings, AValueOfAnotherTypeReadsEmpty) {
    testsupport::FakeRegistryStore store;
    // A DWORD where a string is expected reads as empty rather than as its number.
    store.setValue(kKey, "NumoraZahl1", std::uint32_t{5});
    // The scripts address comes from a second key, kNumoraKey, not from kKey.
    store.setValue(SubmissionSettings::kNumoraKey, "Scriptadresse",
                   std::string("https://example.invalid/scripts/"));
    const SubmissionSettings settings = SubmissionSettings::load(store);
    EXPECT_EQ(settings.zahl1, "");
    EXPECT_EQ(settings.scriptsAddress, "https://example.invalid/scripts/");
}

} // namespace
} // namespace numora
