#pragma once

#include <filesystem>
#include <string_view>

namespace quellmar {

// An open file descriptor, closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes it now, reporting a failure as an IoError naming `file` (a full
    // disk shows only here on some file systems).
    void close(const std::filesystem::path& file);
    // Writes all of `bytes` to `fd`; an error names `file`.
    static void writeAll(int fd, std::string_view bytes, const std::filesystem::path& file);

private:
    int fd_;
};

} // namespace quellmar
