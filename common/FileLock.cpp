/*
 * Takes an exclusive flock on a path by polling every 2 ms until a deadline, and holds it until
 * the object is destroyed.
 */
#include "common/FileLock.h"

#include "common/IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace quellmar {

FileLock::FileLock(const std::filesystem::path& path, std::string busyReason,
                   std::chrono::milliseconds patience) {
    // An empty path locks the current folder.
    const std::filesystem::path opened = path.empty() ? "." : path;
    errno = 0;
    // Read-only opening works for folders as well as files.
    descriptor_ = ::open(opened.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw IoError::fromErrno(path, "cannot open for locking");
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Polling instead of a blocking flock keeps a hung peer from freezing the program.
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // Any error other than busy or interrupted fails at once; busy and interrupted are retried
        // until the deadline.
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            // The error is built before the close, so it still reads the errno left by flock.
            IoError error = errno == EWOULDBLOCK ? IoError(path, busyReason)
                                                 : IoError::fromErrno(path, "cannot lock");
            ::close(descriptor_);
            throw error;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// A constructor that fails throws, so every constructed lock holds an open descriptor here.
FileLock::~FileLock() {
    // Closing the descriptor releases the lock.
    ::close(descriptor_);
}

} // namespace quellmar
