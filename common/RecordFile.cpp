/*
 * Keeps fixed-size records in one descriptor that the constructor opens and the destructor closes.
 * A caller gets the count from wholeRecords, which also trims a partial tail. It reads single
 * records by index with pread and appends with appendAfter at count times the record size,
 * followed by fsync. Every failure throws through fail, which turns errno into an IoError naming
 * the file.
 */
#include "common/RecordFile.h"

#include "common/IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quellmar {

RecordFile::RecordFile(const std::filesystem::path& file, std::size_t recordSize)
    : file_(file), recordSize_(recordSize) {
    errno = 0;
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor_ < 0)
        fail("cannot open the file");
    struct stat status {};
    // The saved errno picks the message: nonzero gives the system's reason, zero reports a file
    // that is not regular.
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int reason = errno;
        ::close(descriptor_);
        throw reason ? IoError::fromErrno(file, "cannot open the file")
                     : IoError(file, "not a regular file");
    }
}

RecordFile::~RecordFile() {
    ::close(descriptor_);
}

std::uint64_t RecordFile::wholeRecords() {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        fail("cannot read the file");
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // recordSize_ must be nonzero. Example: a size of 40 with 16-byte records gives 2 whole
    // records and a truncation to 32 bytes.
    const std::uint64_t whole = size / recordSize_;
    if (whole * recordSize_ != size &&
        ::ftruncate(descriptor_, static_cast<off_t>(whole * recordSize_)) != 0)
        fail("cannot write the file");
    return whole;
}

std::string RecordFile::record(std::uint64_t index) {
    std::string bytes(recordSize_, '\0');
    // A short read, such as an index at or past the end, counts as a failure.
    if (::pread(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(index * recordSize_)) !=
        static_cast<ssize_t>(bytes.size()))
        fail("cannot read the file");
    return bytes;
}

void RecordFile::appendAfter(std::uint64_t count, std::string_view records) {
    // Writing starts at count times the record size and replaces whatever already lies there.
    auto offset = static_cast<off_t>(count * recordSize_);
    while (!records.empty()) {
        errno = 0;
        const ssize_t written = ::pwrite(descriptor_, records.data(), records.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail("cannot write the file");
        records.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    if (::fsync(descriptor_) != 0)
        fail("cannot write the file");
}

void RecordFile::fail(const char* what) const {
    throw IoError::fromErrno(file_, what);
}

} // namespace quellmar
