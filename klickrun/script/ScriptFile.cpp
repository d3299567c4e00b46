/*
 * Reads and writes script files through the shared text-file helpers, and resolves a script name
 * the way a case-insensitive file system would. An exact match wins; otherwise the one case-only
 * match in the same folder is used.
 */
#include "klickrun/script/ScriptFile.h"

#include "common/TextFile.h"

#include <algorithm>

namespace klickrun {

namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace

std::vector<std::string> ScriptFile::read(const std::filesystem::path& file) {
    return quellmar::TextFile::readLines(file);
}

void ScriptFile::write(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    quellmar::TextFile::writeLines(file, lines);
}

std::optional<std::filesystem::path>
ScriptFile::findIgnoringCase(const std::filesystem::path& file) {
    std::error_code error;
    // An existing exact name is returned unchanged, so no folder scan happens in the common case.
    if (std::filesystem::is_regular_file(file, error))
        return file;
    const std::string wanted = file.filename().string();
    if (wanted.empty())
        return std::nullopt;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::optional<std::filesystem::path> found;
    // A folder that cannot be opened or read ends the scan quietly and returns whatever was found
    // so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (!equalIgnoringAsciiCase(name, wanted) || !entry->is_regular_file(ignored))
            continue;
        if (found)
            return std::nullopt; // which of them the script means cannot be told
        // Built from the caller's parent path, so a bare name stays relative.
        found = file.parent_path() / name;
    }
    return found;
}

} // namespace klickrun
