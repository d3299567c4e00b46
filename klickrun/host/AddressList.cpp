/*
 * Keeps the address box's entries: file URLs of the two bundled pages at first, replaced by a
 * file's non-empty lines when it exists, grown by favourites that differ ignoring ASCII case, and
 * written back line by line. Reading and writing go through quellmar::TextFile.
 */
#include "klickrun/host/AddressList.h"

#include "common/FileUrl.h"
#include "common/TextFile.h"

#include <algorithm>

namespace klickrun {

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

AddressList::AddressList(const std::filesystem::path& programFolder)
    : entries_{fileUrl(programFolder, kHomePageFile), fileUrl(programFolder, kSamplePageFile)} {}

// An error while checking existence counts as a missing file and leaves the entries as they were.
bool AddressList::load(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        return false;
    std::vector<std::string> lines = quellmar::TextFile::readLines(file);
    // With empty lines dropped, a file of only empty lines gives an empty list instead of the
    // built-in entries.
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    entries_ = std::move(lines);
    return true;
}

void AddressList::save(const std::filesystem::path& file) const {
    quellmar::TextFile::writeLines(file, entries_);
}

bool AddressList::addFavourite(std::string_view text) {
    if (text.empty())
        return false;
    for (const std::string& entry : entries_)
        if (equalIgnoringCase(entry, text))
            return false;
    entries_.emplace_back(text);
    return true;
}

std::string AddressList::fileUrl(const std::filesystem::path& folder, std::string_view fileName) {
    std::error_code ignored;
    // When absolute() fails the folder is used as given; lexically_normal drops . and .. parts and
    // generic_string uses forward slashes.
    std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
    if (absolute.empty())
        absolute = folder;
    return quellmar::FileUrl::of((absolute / fileName).lexically_normal().generic_string());
}

} // namespace klickrun
