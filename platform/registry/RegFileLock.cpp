/*
 * Takes an exclusive flock on the lock file and holds it for the object's lifetime, retrying every
 * 2 ms until `patience` runs out; the destructor closes the descriptor, which drops the lock.
 */
#include "platform/registry/RegFileLock.h"

#include "common/IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace quellmar {

RegFileLock::RegFileLock(const std::filesystem::path& lockFile,
                         std::chrono::milliseconds patience) {
    errno = 0;
    // O_CREAT makes the lock file on first use; O_CLOEXEC keeps the descriptor, and with it the
    // lock, out of programs this one starts.
    descriptor_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0)
        throw IoError::fromErrno(lockFile, "cannot open the lock file");
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Polling instead of a blocking flock keeps a hung peer from freezing the program.
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // An interrupted call is retried like a busy lock; any other error, or reaching the
        // deadline, ends the wait.
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            // The error is built before close(), which could overwrite errno.
            IoError error = errno == EWOULDBLOCK
                                ? IoError(lockFile, "the settings are locked by another program")
                                : IoError::fromErrno(lockFile, "cannot lock the file");
            ::close(descriptor_);
            throw error;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

RegFileLock::~RegFileLock() {
    // Closing the descriptor releases the lock.
    ::close(descriptor_);
}

} // namespace quellmar
