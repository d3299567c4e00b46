#include "klickrun/host/NavigationFilter.h"

#include <string>

namespace klickrun {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace

bool NavigationFilter::isBlocked(std::string_view address) {
    const std::string lower = lowerCase(address);
    for (const std::string_view word : kBlockedWords)
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

} // namespace klickrun
