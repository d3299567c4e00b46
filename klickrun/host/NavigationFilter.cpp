/*
 * Blocks an address when any blocked word appears as a substring of its lower-cased form, e.g.
 * "/img/banner.gif".
 */
#include "klickrun/host/NavigationFilter.h"

#include "klickrun/script/ScriptText.h"

#include <string>

namespace klickrun {

bool NavigationFilter::isBlocked(std::string_view address) {
    const std::string lower = ScriptText::lower(address);
    for (const std::string_view word : kBlockedWords)
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

} // namespace klickrun
