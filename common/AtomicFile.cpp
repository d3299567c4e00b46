#include "common/AtomicFile.h"

#include "common/IoError.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace quellmar {

namespace {

void writeAndFlush(const std::filesystem::path& file, std::string_view content) {
    errno = 0;
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream)
        throw IoError::fromErrno(file, "cannot create the file");
    const bool written = std::fwrite(content.data(), 1, content.size(), stream) == content.size();
    const bool flushed = std::fflush(stream) == 0;
    const bool closed = std::fclose(stream) == 0;
    if (!written || !flushed || !closed) {
        IoError error = IoError::fromErrno(file, "cannot write the file");
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw error;
    }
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
}

} // namespace quellmar
