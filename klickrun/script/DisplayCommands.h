/*
 * Static handlers that each take the run and the script line, act through the run's host page,
 * window or dialogs, and return a Step to the interpreter.
 */
#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// Scrolling, panel widths and the message window.
class DisplayCommands {
public:
    static Step SCROLLH(RunContext& run, const std::string& line);
    static Step SCROLLV(RunContext& run, const std::string& line);
    static Step SETSCRIPTW(RunContext& run, const std::string& line);
    static Step SETELEMENTW(RunContext& run, const std::string& line);
    static Step MELDUNG(RunContext& run, const std::string& line);
};

} // namespace klickrun
