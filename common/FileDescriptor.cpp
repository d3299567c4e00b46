/*
 * Owns a descriptor and writes buffers completely, turning each failure into an IoError that names
 * the file.
 */
#include "common/FileDescriptor.h"

#include "common/IoError.h"

#include <cerrno>
#include <unistd.h>

namespace quellmar {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

void FileDescriptor::close(const std::filesystem::path& file) {
    const int fd = fd_;
    // Cleared before closing, so the destructor never closes again, even when this close throws.
    fd_ = -1;
    if (::close(fd) != 0)
        throw IoError::fromErrno(file, "cannot write the file");
}

void FileDescriptor::writeAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // An interrupted write is retried; a short write loops on the remainder, and writing zero
        // bytes counts as a failure.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw IoError::fromErrno(file, "cannot write the file");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace quellmar
