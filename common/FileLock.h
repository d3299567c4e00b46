#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace quellmar {

// An exclusive advisory lock (flock), held while one program re-reads,
// changes and writes a file that other programs change too. The locked path
// may be a folder: a file that is replaced by a rename cannot carry the lock
// itself. The kernel drops the lock when its holder dies.
class FileLock {
public:
    // Waits up to `patience`; throws IoError naming `path`, with `busyReason`
    // when another holder kept it all that time.
    FileLock(const std::filesystem::path& path, std::string busyReason,
             std::chrono::milliseconds patience = std::chrono::seconds(30));
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace quellmar
