/*
 * Reads and writes the twelve-line group file: write() puts the six files and then the six
 * intervals, and read() lays the lines it finds over a given group, parsing interval lines with
 * wholeNumber().
 */
#include "klickrun/host/ScriptGroupFile.h"

#include "common/TextFile.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace klickrun {

namespace {

std::optional<int> wholeNumber(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const std::size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    long long value = 0;
    // Only spaces are trimmed, and from_chars takes a leading '-' but no '+'; "5 min" or a value
    // beyond long long fails.
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return static_cast<int>(
        std::clamp<long long>(value, ScriptGroup::kMinimumInterval, ScriptGroup::kMaximumInterval));
}

} // namespace

void ScriptGroupFile::write(const std::filesystem::path& file, const ScriptGroup& group) {
    std::vector<std::string> lines(group.files.begin(), group.files.end());
    for (int minutes : group.intervals)
        lines.push_back(std::to_string(minutes));
    quellmar::TextFile::writeLines(file, lines);
}

ScriptGroup ScriptGroupFile::read(const std::filesystem::path& file, const ScriptGroup& current) {
    const std::vector<std::string> lines = quellmar::TextFile::readLines(file);
    ScriptGroup group = current;
    const std::size_t count = std::min<std::size_t>(lines.size(), kLines);
    for (std::size_t line = 0; line < count; ++line) {
        if (line < ScriptGroup::kSlots)
            group.files[line] = lines[line];
        else if (const std::optional<int> minutes = wholeNumber(lines[line]))
            group.intervals[line - ScriptGroup::kSlots] = *minutes;
    }
    return group;
}

} // namespace klickrun
