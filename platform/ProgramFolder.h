#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quellmar {

// The folder that holds a program's data files: the executable's own folder
// when it is writable (a portable install, the build tree), else the per-user
// data folder $XDG_DATA_HOME/Quellmar/<program> (default ~/.local/share).
// An installed program (its read-only data under <prefix>/share/quellmar)
// always takes the per-user folder, so nothing is written into the
// installation, even when run by root.
class ProgramFolder {
public:
    static std::filesystem::path executableFolder();
    static std::filesystem::path userDataFolder(const std::string& program);
    // Chooses as above and creates the per-user folder when it is taken.
    static std::filesystem::path resolve(const std::string& program);
    static std::filesystem::path resolveFor(const std::filesystem::path& executableFolder,
                                            const std::string& program);

    // The read-only data that comes with the programs (pages, templates,
    // language files): <prefix>/share/quellmar of an installation, found
    // relative to the executable so a relocated prefix works, else the
    // executable's own folder.
    static std::filesystem::path shippedDataFolder();
    // Copies the shipped file `name` into `programFolder` when that is another
    // folder; a newer shipped file replaces an older copy, a copy the user
    // changed since stays. Failures are left to the reader of the copy.
    static void provideShippedFile(const std::filesystem::path& programFolder,
                                   const std::filesystem::path& name);
    // <prefix>/share/quellmar when `executableFolder` is the bin folder of an
    // installation; nothing for a build tree or a portable folder.
    static std::optional<std::filesystem::path>
    installedDataFolder(const std::filesystem::path& executableFolder);
};

} // namespace quellmar
