#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// Navigation, frames, code in the page and ControlSetzen.
class PageCommands {
public:
    static Step FRAME(RunContext& run, const std::string& line);
    // A line that is an address: the browser goes there.
    static Step address(RunContext& run, const std::string& line);
    static Step EXECFUNC(RunContext& run, const std::string& line);
    static Step INDEX(RunContext& run, const std::string& line);
    static Step FORM(RunContext& run, const std::string& line);
};

} // namespace klickrun
