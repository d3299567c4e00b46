#pragma once

#include <optional>
#include <string>

namespace quellmar {
class RegistryStore;
}

namespace numora {

// What the submission dialog remembers, under the automaton's key, where
// the installation of Klickrun also leaves its folder ("Path").
//
// The password (TEXT2) is not kept here: the store is a plain file, so it
// goes to the desktop's secret store instead. A "NumoraText2" that an older
// version left behind is read once, so it can move there, and removed at the
// next save.
struct SubmissionSettings {
    static constexpr const char* kKey = "\\SOFTWARE\\Quellmar\\Surfwerk\\Settings";
    static constexpr const char* kPath = "Path";
    static constexpr const char* kScript = "NumoraScript";
    static constexpr const char* kZahl1 = "NumoraZahl1";
    static constexpr const char* kText1 = "NumoraText1";
    static constexpr const char* kZahl2 = "NumoraZahl2";
    static constexpr const char* kText2 = "NumoraText2";
    // The web folder the templates are updated from, in Numora's own key;
    // without it no update check is made.
    static constexpr const char* kNumoraKey = "\\SOFTWARE\\Quellmar\\Numora";
    static constexpr const char* kScriptsAddress = "Scriptadresse";

    std::optional<std::string> path;
    std::string script;
    std::string zahl1;
    std::string text1;
    std::string zahl2;
    std::optional<std::string> legacyText2;
    std::string scriptsAddress;

    // Opens or creates the key; a missing value, or one of another type,
    // reads as empty. Throws IoError when the store cannot be read.
    static SubmissionSettings load(quellmar::RegistryStore& store);
    // Writes the dialog's four values in one step and removes a stored
    // password. Throws IoError.
    void save(quellmar::RegistryStore& store) const;
};

} // namespace numora
