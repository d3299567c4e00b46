/*
 * Reads and writes what each draw archive answered as a tab-separated text file, one line per
 * address holding the address, ETag, Last-Modified and newest day. load copes with a missing file,
 * skips malformed lines and drops everything on a read error. save rewrites the whole file from
 * the map, in the map's address order.
 */
#include "numora/draws/ArchiveValidators.h"

#include "common/AtomicFile.h"
#include "common/TextFile.h"

#include <charconv>
#include <vector>

namespace numora {

namespace {

constexpr char kSeparator = '\t';

// Splits at every tab and keeps empty fields, so "a\t\tb" gives three fields and a line without a
// tab gives one.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(kSeparator, start)) != std::string::npos;
         start = end + 1)
        result.push_back(line.substr(start, end - start));
    result.push_back(line.substr(start));
    return result;
}

// A value from a server is written only when it cannot break the line.
bool fitsOnALine(const std::string& text) {
    return text.find_first_of("\t\r\n") == std::string::npos;
}

} // namespace

ArchiveValidators::ArchiveValidators(const std::filesystem::path& programFolder)
    : path_(programFolder / kFileName) {}

ArchiveValidators::Entries ArchiveValidators::load() const {
    Entries entries;
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path_, missing))
        return entries;
    try {
        for (const std::string& line : quellmar::TextFile::readLines(path_)) {
            const std::vector<std::string> f = fields(line);
            int day = 0;
            // A line with other than four fields, or whose day field does not start with a number,
            // is skipped; a repeated address keeps its last line.
            if (f.size() != 4 ||
                std::from_chars(f[3].data(), f[3].data() + f[3].size(), day).ec != std::errc())
                continue;
            entries[f[0]] = Entry{f[1], f[2], day};
        }
    } catch (const std::exception&) {
        // Without what was answered before, the archives are asked in full.
        entries.clear();
    }
    return entries;
}

void ArchiveValidators::save(const Entries& entries) const {
    std::string content;
    for (const auto& [address, entry] : entries) {
        // A tab or line break in any text would shift or split the line on loading, so such an
        // entry is left out of the file.
        if (!fitsOnALine(address) || !fitsOnALine(entry.etag) || !fitsOnALine(entry.lastModified))
            continue;
        content += address + kSeparator + entry.etag + kSeparator + entry.lastModified +
                   kSeparator + std::to_string(entry.newestDay) + "\r\n";
    }
    quellmar::AtomicFile::write(path_, content);
}

} // namespace numora
