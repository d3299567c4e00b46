#include "common/AtomicFile.h"

#include "common/IoError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace quellmar {

namespace {

void writeAndFlush(const std::filesystem::path& file, std::string_view content) {
    errno = 0;
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream)
        throw IoError::fromErrno(file, "cannot create the file");
    const bool written = std::fwrite(content.data(), 1, content.size(), stream) == content.size();
    // On disk before the rename, so that a power loss leaves the old or the new file.
    const bool flushed = std::fflush(stream) == 0 && ::fsync(fileno(stream)) == 0;
    const bool closed = std::fclose(stream) == 0;
    if (!written || !flushed || !closed) {
        IoError error = IoError::fromErrno(file, "cannot write the file");
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw error;
    }
}

// Makes the rename itself durable; a folder that cannot be opened is no error.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

void AtomicFile::write(const std::filesystem::path& target, std::string_view content,
                       const std::filesystem::path& temporary) {
    writeAndFlush(temporary, content);
    try {
        replace(temporary, target);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

void AtomicFile::write(const std::filesystem::path& target, std::string_view content) {
    std::filesystem::path temporary = target;
    temporary += "~tmp";
    write(target, content, temporary);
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
