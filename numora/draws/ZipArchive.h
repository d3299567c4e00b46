#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct zip;
struct zip_source;
typedef struct zip_source zip_source_t;

namespace numora {

// A zip archive opened for reading: the names of its members and their
// contents. A member's content is read whole, up to a bound, so that an
// archive that unpacks to far more than it holds cannot fill the memory.
class ZipArchive {
public:
    // Larger than any history file the operator publishes, by far.
    static constexpr std::uint64_t kMaxMemberSize = 64ull * 1024 * 1024;

    // Throws quellmar::IoError naming the file when it cannot be read or is
    // not a zip archive.
    explicit ZipArchive(const std::filesystem::path& file);
    // The archive held in `bytes` (a download); `name` stands for it in errors.
    ZipArchive(std::string bytes, const std::string& name);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Every entry, folders too, as the archive's directory counts them.
    std::size_t entryCount() const;
    // Every file member in archive order; folders are left out.
    std::vector<std::string> memberNames() const;
    // The bytes of the member `name`. Throws quellmar::IoError naming the
    // archive and the member when it cannot be read, is encrypted or is larger
    // than kMaxMemberSize.
    std::string read(const std::string& name) const;

private:
    void open(zip_source_t* source);

    std::filesystem::path file_;
    // The downloaded archive, which libzip reads in place.
    std::string bytes_;
    zip* archive_ = nullptr;
};

} // namespace numora
