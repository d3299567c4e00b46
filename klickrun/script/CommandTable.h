#pragma once

#include "klickrun/script/Command.h"

#include <span>

namespace klickrun {

// Every command of the click-script language in the order a tick tests them:
// when a line holds several keywords, the first entry wins.
class CommandTable {
public:
    static std::span<const Command> commands();
    // The entry whose keyword is `keyword`, for tests and tools; nullptr when none.
    static const Command* find(std::string_view keyword);
};

} // namespace klickrun
