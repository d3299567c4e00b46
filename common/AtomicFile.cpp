#include "common/AtomicFile.h"

#include "common/FileDescriptor.h"
#include "common/IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quellmar {

namespace {

constexpr int kNameAttempts = 100;

std::string uniqueEnding(std::mt19937& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string ending = ".";
    for (int i = 0; i < 8; ++i)
        ending += kLetters[pick(random)];
    return ending;
}

// The mode the replacement gets, or nothing: 0666 less the umask, which the
// kernel applies at creation.
std::optional<unsigned> modeFor(const std::filesystem::path& target,
                                const AtomicFile::Options& options) {
    if (options.mode)
        return options.mode;
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return static_cast<unsigned>(status.st_mode & 07777);
    return std::nullopt;
}

// Creates the temporary exclusively (O_EXCL also refuses a link at the name)
// with a fresh name; returns its descriptor and sets `path`.
int createTemporary(const std::filesystem::path& target, const AtomicFile::Options& options,
                    std::filesystem::path& path) {
    std::filesystem::path stem = target;
    if (options.temporaryStem.empty())
        stem += "~tmp";
    else
        stem = target.parent_path() / options.temporaryStem;
    const std::optional<unsigned> mode = modeFor(target, options);
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path = stem;
        path += uniqueEnding(random);
        errno = 0;
        // Private until its mode is set, so nobody opens it in between.
        const int descriptor = ::open(
            path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode ? 0600 : 0666);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0)
            throw IoError::fromErrno(path, "cannot create the file");
        if (mode && ::fchmod(descriptor, *mode) != 0) {
            IoError error = IoError::fromErrno(path, "cannot set the file's permissions");
            ::close(descriptor);
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            throw error;
        }
        return descriptor;
    }
    throw IoError(stem, "cannot find a free name for a temporary file");
}

// Makes the rename itself durable; a folder that cannot be opened is no error.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void step(const AtomicFile::Options& options, AtomicFile::Step which) {
    if (options.beforeStep)
        options.beforeStep(which);
}

} // namespace

void AtomicFile::write(const std::filesystem::path& target, std::string_view content,
                       const Options& options) {
    step(options, Step::Create);
    std::filesystem::path temporary;
    int descriptor = createTemporary(target, options, temporary);
    try {
        step(options, Step::Write);
        FileDescriptor::writeAll(descriptor, content, temporary);
        step(options, Step::Flush);
        // On disk before the rename, so that a power loss leaves the old or the new file.
        if (::fsync(descriptor) != 0)
            throw IoError::fromErrno(temporary, "cannot write the file");
        const int closing = descriptor;
        descriptor = -1;
        if (::close(closing) != 0)
            throw IoError::fromErrno(temporary, "cannot write the file");
        step(options, Step::Rename);
        replace(temporary, target);
    } catch (...) {
        if (descriptor >= 0)
            ::close(descriptor);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

void AtomicFile::replace(const std::filesystem::path& temporary,
                         const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error)
        throw IoError(target, "cannot replace the file: " + error.message());
    syncFolder(target.parent_path());
}

} // namespace quellmar
