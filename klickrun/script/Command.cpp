#include "klickrun/script/Command.h"

#include "klickrun/script/ScriptText.h"

namespace klickrun {

namespace {

constexpr std::size_t kAddressStartLimit = 6;

// The scheme must start within the first six characters, counted as the
// ANSI code page counts them (one per character, not per UTF-8 byte).
bool isAddress(std::string_view line) {
    const std::string head = ScriptText::firstChars(line, kAddressStartLimit + 4);
    const std::string upper = ScriptText::upper(head);
    for (std::string_view scheme : {"TPS:/", "TP:/", "WWW."}) {
        const std::size_t pos = upper.find(scheme);
        if (pos != std::string::npos &&
            ScriptText::firstChars(head, kAddressStartLimit).size() > pos)
            return true;
    }
    return false;
}

} // namespace

bool Command::isAddressLine(std::string_view line) {
    return isAddress(line);
}

bool Command::matches(std::string_view line) const {
    switch (match) {
    case Match::Whole:
        return line == keyword;
    case Match::Contains:
        return ScriptText::contains(line, keyword);
    case Match::Address:
        return isAddressLine(line);
    case Match::QksFile:
        return ScriptText::contains(ScriptText::upper(line), keyword);
    case Match::AnyLine:
        return true;
    }
    return false;
}

} // namespace klickrun
