#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace klickrun {

// A click script (".qks"): one command per line, written in the ANSI code
// page with CR LF line ends.
class ScriptFile {
public:
    static constexpr const char* kFilter = "Quellamrs Klick Script|*.qks";
    static constexpr const char* kDefaultExtension = "qks";
    static constexpr const char* kTestScript = "Test.qks";

    // Throws quellmar::IoError naming the file when it cannot be read.
    static std::vector<std::string> read(const std::filesystem::path& file);
    // Replaces the file atomically; throws quellmar::IoError naming the file.
    static void write(const std::filesystem::path& file, const std::vector<std::string>& lines);

    // The script `file` itself when it exists; else the one file of its folder
    // whose name differs from it only in the case of ASCII letters, since
    // scripts from Windows name their files in any case. Nothing when no
    // file matches, or when several do and none has the exact name.
    static std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& file);
};

} // namespace klickrun
