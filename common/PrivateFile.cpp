#include "common/PrivateFile.h"

#include "common/FileDescriptor.h"
#include "common/IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quellmar {

namespace {

constexpr unsigned kOwnerOnly = 0600;
constexpr unsigned kOwnerBits = 0700;

constexpr const char* kForeignLink =
    "the name is a symbolic link of another user, which is not followed";

// A file the user may write into: a regular file of the user's own.
void checkOwn(const struct stat& status, const std::filesystem::path& file) {
    if (!S_ISREG(status.st_mode))
        throw IoError(file, "not a regular file");
    if (status.st_uid != ::geteuid())
        throw IoError(file, "the file belongs to another user");
}

} // namespace

// A link the user made (a log kept elsewhere, linked into the script's
// folder) is followed to a file of the user's own; any other link is not.
int PrivateFile::open(const std::filesystem::path& file, int flags) {
    struct stat link {};
    const bool ownLink =
        ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_uid == ::geteuid();
    errno = 0;
    // Emptied only once the file is known to be the user's own.
    const bool truncate = (flags & O_TRUNC) != 0;
    const int fd =
        ::open(file.c_str(),
               (flags & ~O_TRUNC) | O_CREAT | (ownLink ? 0 : O_NOFOLLOW) | O_CLOEXEC | O_NONBLOCK,
               kOwnerOnly);
    if (fd < 0 && errno == ELOOP)
        throw IoError(file, kForeignLink);
    if (fd < 0)
        throw IoError::fromErrno(file, "cannot open the file");
    struct stat status {};
    try {
        if (::fstat(fd, &status) != 0)
            throw IoError::fromErrno(file, "cannot read the file");
        checkOwn(status, file);
        // The link that was checked is the one that was followed.
        struct stat after {};
        if (ownLink && (::lstat(file.c_str(), &after) != 0 || after.st_ino != link.st_ino ||
                        after.st_dev != link.st_dev))
            throw IoError(file, "the link was replaced while it was opened");
        if (truncate && ::ftruncate(fd, 0) != 0)
            throw IoError::fromErrno(file, "cannot write the file");
    } catch (...) {
        ::close(fd);
        throw;
    }
    // Opened without waiting (a FIFO must not hold the program); writes wait as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

unsigned PrivateFile::replacementMode(const std::filesystem::path& file) {
    struct stat status {};
    errno = 0;
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return kOwnerOnly;
        throw IoError::fromErrno(file, "cannot read the file");
    }
    // The replacement takes the place of a link of the user's own, never its target.
    if (S_ISLNK(status.st_mode) && status.st_uid == ::geteuid())
        return kOwnerOnly;
    if (S_ISLNK(status.st_mode))
        throw IoError(file, kForeignLink);
    checkOwn(status, file);
    return (static_cast<unsigned>(status.st_mode) & kOwnerBits) | kOwnerOnly;
}

void PrivateFile::write(const std::filesystem::path& file, std::string_view bytes) {
    FileDescriptor fd(open(file, O_WRONLY | O_TRUNC));
    if (::fchmod(fd.get(), kOwnerOnly) != 0)
        throw IoError::fromErrno(file, "cannot set the file's permissions");
    FileDescriptor::writeAll(fd.get(), bytes, file);
    fd.close(file);
}

void PrivateFile::append(const std::filesystem::path& file, std::string_view bytes) {
    FileDescriptor fd(open(file, O_WRONLY | O_APPEND));
    FileDescriptor::writeAll(fd.get(), bytes, file);
    fd.close(file);
}

} // namespace quellmar
