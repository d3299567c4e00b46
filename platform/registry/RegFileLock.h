#pragma once

#include <chrono>
#include <filesystem>

namespace quellmar {

// An exclusive advisory lock (flock) on a lock file beside the store file, held
// while one writer re-reads, changes and replaces the store. The store file
// itself cannot carry the lock because every change renames a new file over
// it. The kernel drops the lock when its holder dies.
class RegFileLock {
public:
    // Waits up to `patience` for the lock; throws IoError when it cannot be
    // taken, naming the lock file.
    explicit RegFileLock(const std::filesystem::path& lockFile,
                         std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~RegFileLock();
    RegFileLock(const RegFileLock&) = delete;
    RegFileLock& operator=(const RegFileLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace quellmar
