#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quellmar {

// A file of fixed-size records that grows at its end: the fast path for a
// file whose readers drop a partial last record. New records go in one write
// that is flushed to disk before append returns, so a crash loses at most the
// records of that write, never an earlier one. Use it under a FileLock when
// several programs append.
class RecordFile {
public:
    // Opens `file` for reading and writing, creating it empty when missing;
    // never through a link. Throws IoError naming the file.
    RecordFile(const std::filesystem::path& file, std::size_t recordSize);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // The number of whole records. A partial record at the end, which a write
    // cut short leaves, is cut off, so the next records start on a boundary.
    std::uint64_t wholeRecords();
    // The bytes of record `index` (0-based).
    std::string record(std::uint64_t index);
    // Writes `records` (whole records) after record `count`.
    void appendAfter(std::uint64_t count, std::string_view records);

private:
    [[noreturn]] void fail(const char* what) const;

    std::filesystem::path file_;
    std::size_t recordSize_;
    int descriptor_ = -1;
};

} // namespace quellmar
