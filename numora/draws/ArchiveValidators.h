#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace numora {

// What the last reading of each archive address answered: its ETag and
// Last-Modified, for the next conditional request, and the newest draw it
// held. Kept beside the draw file the archive went into, one line per
// address, so that another program folder asks afresh.
class ArchiveValidators {
public:
    static constexpr const char* kFileName = "Archivstand.txt";

    struct Entry {
        std::string etag;
        std::string lastModified;
        int newestDay = 0;
        bool operator==(const Entry&) const = default;
    };
    using Entries = std::map<std::string, Entry>;

    explicit ArchiveValidators(const std::filesystem::path& programFolder);

    // Missing or unreadable: nothing known, every archive is asked in full.
    Entries load() const;
    // Replaces the file as a whole. Throws quellmar::IoError.
    void save(const Entries& entries) const;

private:
    std::filesystem::path path_;
};

} // namespace numora
