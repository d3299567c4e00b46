/*
 * Holds the base list as entries of five lines each and converts it to and from the flat line
 * list; lookups compare each stored owner and name trimmed.
 */
#include "numora/shell/BaseList.h"

#include <string_view>

namespace numora {

namespace {

// Only spaces and tabs are removed, from both ends; " Form1\t" becomes "Form1", while other
// characters such as '\r' stay.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

BaseList BaseList::fromLines(const std::vector<std::string>& lines) {
    const auto line = [&lines](std::size_t n) {
        return n < lines.size() ? lines[n] : std::string();
    };
    BaseList list;
    for (std::size_t first = 0; first < lines.size(); first += kLinesPerEntry)
        list.add({line(first), line(first + 1), line(first + 2), line(first + 3), line(first + 4)});
    return list;
}

std::vector<std::string> BaseList::toLines() const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size() * kLinesPerEntry);
    // Each entry gives exactly five lines, so fromLines(toLines()) gives back the same entries.
    for (const BaseListEntry& entry : entries_)
        lines.insert(lines.end(),
                     {entry.owner, entry.name, entry.caption, entry.hint, entry.charset});
    return lines;
}

std::optional<std::size_t> BaseList::find(std::size_t start, const std::string& owner,
                                          const std::string& name) const {
    // With start 3 this looks at entries 3 to 13, stopping early at the list's end; only the
    // stored side is trimmed, while `owner` and `name` are compared as passed.
    for (std::size_t b = start; b < start + kSearchWidth && b < entries_.size(); ++b)
        if (trimmed(entries_[b].owner) == owner && trimmed(entries_[b].name) == name)
            return b;
    return std::nullopt;
}

std::optional<std::size_t> BaseList::firstEntryOf(const std::string& owner) const {
    for (std::size_t b = 0; b < entries_.size(); ++b)
        if (trimmed(entries_[b].owner) == owner)
            return b;
    return std::nullopt;
}

} // namespace numora
