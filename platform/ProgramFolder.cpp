/*
 * Decides where a program keeps its writable data and where its shipped read-only data lies, both
 * found from the executable's folder via /proc/self/exe. An installation is recognised only by
 * installedDataFolder: the executable folder joined with QUELLMAR_DATA_FROM_BIN and normalised
 * must be an existing directory. resolveFor takes the executable folder when that test fails and
 * the folder is writable, else it creates and returns the per-user folder.
 */
#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

#ifndef QUELLMAR_DATA_FROM_BIN
// Taken relative to the bin folder, so /usr/bin leads to /usr/share/quellmar.
#define QUELLMAR_DATA_FROM_BIN "../share/quellmar"
#endif

namespace quellmar {

std::filesystem::path ProgramFolder::executableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the link cannot be read, the working directory stands in.
    if (error)
        return std::filesystem::current_path();
    return exe.parent_path();
}

std::filesystem::path ProgramFolder::userDataFolder(const std::string& program) {
    std::filesystem::path base;
    // An empty variable counts as unset; with neither variable set, the temporary directory
    // becomes the base.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    return base / "Quellmar" / program;
}

std::filesystem::path ProgramFolder::resolve(const std::string& program) {
    return resolveFor(executableFolder(), program);
}

std::filesystem::path ProgramFolder::resolveFor(const std::filesystem::path& executableFolder,
                                                const std::string& program) {
    if (!installedDataFolder(executableFolder) && ::access(executableFolder.c_str(), W_OK) == 0)
        return executableFolder;
    const std::filesystem::path user = userDataFolder(program);
    std::error_code ignored;
    // A failure to create the folder is ignored and the path is returned anyway.
    std::filesystem::create_directories(user, ignored);
    return user;
}

std::filesystem::path ProgramFolder::shippedDataFolder() {
    const std::filesystem::path own = executableFolder();
    return installedDataFolder(own).value_or(own);
}

void ProgramFolder::provideShippedFile(const std::filesystem::path& programFolder,
                                       const std::filesystem::path& name) {
    const std::filesystem::path shipped = shippedDataFolder();
    std::error_code ignored;
    // equivalent yields false when either path is missing, so the copy is then attempted.
    if (std::filesystem::equivalent(shipped, programFolder, ignored))
        return;
    std::filesystem::copy_file(shipped / name, programFolder / name,
                               std::filesystem::copy_options::update_existing, ignored);
}

std::optional<std::filesystem::path>
ProgramFolder::installedDataFolder(const std::filesystem::path& executableFolder) {
    const std::filesystem::path data =
        (executableFolder / QUELLMAR_DATA_FROM_BIN).lexically_normal();
    std::error_code ignored;
    if (std::filesystem::is_directory(data, ignored))
        return data;
    return std::nullopt;
}

} // namespace quellmar
