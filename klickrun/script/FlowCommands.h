#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// Waiting, timing, branching, ending and chaining scripts.
class FlowCommands {
public:
    static Step WARTEZEIT(RunContext& run, const std::string& line);
    static Step TIMERTEMPO(RunContext& run, const std::string& line);
    // The three wait bounds for the rest of the run.
    static Step WARTEGRENZE(RunContext& run, const std::string& line);
    static Step ERROR(RunContext& run, const std::string& line);
    static Step QUIT(RunContext& run, const std::string& line);
    static Step BEDINGUNG(RunContext& run, const std::string& line);
    static Step BEDINGUNGTEXT(RunContext& run, const std::string& line);
    // A line naming a ".qks" file: that script replaces the remaining lines.
    static Step scriptFile(RunContext& run, const std::string& line);
};

} // namespace klickrun
