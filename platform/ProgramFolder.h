#pragma once

#include <filesystem>
#include <string>

namespace quellmar {

// The folder that holds a program's data files: the executable's own folder
// when it is writable (a portable install, the build tree), else the per-user
// data folder $XDG_DATA_HOME/Quellmar/<program> (default ~/.local/share).
class ProgramFolder {
public:
    static std::filesystem::path executableFolder();
    static std::filesystem::path userDataFolder(const std::string& program);
    // Chooses as above and creates the per-user folder when it is taken.
    static std::filesystem::path resolve(const std::string& program);
};

} // namespace quellmar
