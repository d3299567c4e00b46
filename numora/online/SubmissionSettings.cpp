/*
 * Reads the submission values from the registry store into a struct and writes four of them back.
 * Only a value of the wrong type is turned into "no value"; other store errors pass on.
 */
#include "numora/online/SubmissionSettings.h"

#include "common/RegistryStore.h"

namespace numora {

namespace {

std::optional<std::string> readText(const quellmar::RegistryStore& store, const char* key,
                                    const char* name) {
    try {
        return store.readString(key, name);
    } catch (const quellmar::RegistryTypeError&) {
        return std::nullopt;
    }
}

} // namespace

SubmissionSettings SubmissionSettings::load(quellmar::RegistryStore& store) {
    store.createKey(kKey);
    SubmissionSettings settings;
    settings.path = readText(store, kKey, kPath);
    // Absent values become empty strings. Only path and legacyText2 keep "no value", so callers
    // can tell that case apart.
    settings.script = readText(store, kKey, kScript).value_or("");
    settings.zahl1 = readText(store, kKey, kZahl1).value_or("");
    settings.text1 = readText(store, kKey, kText1).value_or("");
    settings.zahl2 = readText(store, kKey, kZahl2).value_or("");
    settings.legacyText2 = readText(store, kKey, kText2);
    // This value is read from Numora's own key, which load does not create.
    settings.scriptsAddress = readText(store, kNumoraKey, kScriptsAddress).value_or("");
    return settings;
}

void SubmissionSettings::save(quellmar::RegistryStore& store) const {
    // Path and the address are never written here; only the dialog's four values are.
    store.setValues(kKey, {{kScript, script}, {kZahl1, zahl1}, {kText1, text1}, {kZahl2, zahl2}});
    // The old password value is removed after the new values are written.
    store.deleteValue(kKey, kText2);
}

} // namespace numora
