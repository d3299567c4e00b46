/*
 * Locates the Klickrun program, builds its argument vector for a start without a shell, and checks
 * a file for an execute bit.
 */
#include "numora/online/KlickrunLaunch.h"

#include <system_error>

namespace numora {

std::optional<std::filesystem::path>
KlickrunLaunch::find(const std::optional<std::string>& pathValue,
                     const std::filesystem::path& numoraFolder, const IsProgram& isProgram) {
    // A non-empty Path value wins. No value or an empty string falls back to the Numora folder.
    const std::filesystem::path folder =
        pathValue && !pathValue->empty() ? std::filesystem::path(*pathValue) : numoraFolder;
    const std::filesystem::path program = folder / kExecutable;
    // The check is passed in and defaults to isExecutableFile.
    if (isProgram(program))
        return program;
    return std::nullopt;
}

std::vector<std::string> KlickrunLaunch::arguments(const std::filesystem::path& script,
                                                   const std::string& zahl1,
                                                   const std::string& text1,
                                                   const std::string& zahl2) {
    return {kStart, script.string(), zahl1, text1, zahl2};
}

bool KlickrunLaunch::isExecutableFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // A status error, a missing file or a folder reads as "not a program" instead of throwing.
    if (error || !std::filesystem::is_regular_file(status))
        return false;
    using std::filesystem::perms;
    // Any one of the owner, group or others execute bits is enough.
    return (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) !=
           perms::none;
}

} // namespace numora
