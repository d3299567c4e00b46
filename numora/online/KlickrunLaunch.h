#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace numora {

// How Numora finds and starts the web automaton with a filled script.
//
// Klickrun is the program "klickrun" in the folder that the registry value
// "Path" names; without that value (a fresh build, an install that does not
// write it) it is looked for beside Numora, where the build and the install
// put both programs.
//
// The arguments are a vector, never one line for a shell: START, the script
// and ZAHL1, TEXT1, ZAHL2, each exactly as typed, so a quote or a blank in a
// value cannot shift what Klickrun sees. TEXT2, the portal's password, is not
// among them (every user of the machine can read a command line); it goes
// through a private hand-over instead.
class KlickrunLaunch {
public:
    static constexpr const char* kExecutable = "klickrun";
    static constexpr const char* kStart = "START";

    using IsProgram = std::function<bool(const std::filesystem::path&)>;

    // The program to start, or nothing when it is not there. An empty "Path"
    // counts as missing.
    static std::optional<std::filesystem::path> find(const std::optional<std::string>& pathValue,
                                                     const std::filesystem::path& numoraFolder,
                                                     const IsProgram& isProgram = isExecutableFile);
    static std::vector<std::string> arguments(const std::filesystem::path& script,
                                              const std::string& zahl1, const std::string& text1,
                                              const std::string& zahl2);
    static bool isExecutableFile(const std::filesystem::path& file);
};

} // namespace numora
