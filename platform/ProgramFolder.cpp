#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace quellmar {

std::filesystem::path ProgramFolder::executableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path();
    return exe.parent_path();
}

std::filesystem::path ProgramFolder::userDataFolder(const std::string& program) {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    return base / "Quellmar" / program;
}

std::filesystem::path ProgramFolder::resolve(const std::string& program) {
    const std::filesystem::path own = executableFolder();
    if (::access(own.c_str(), W_OK) == 0)
        return own;
    const std::filesystem::path user = userDataFolder(program);
    std::error_code ignored;
    std::filesystem::create_directories(user, ignored);
    return user;
}

} // namespace quellmar
