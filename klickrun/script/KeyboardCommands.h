#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// Keyboard events sent to the focused window.
class KeyboardCommands {
public:
    static Step EINGABE(RunContext& run, const std::string& line);
    static Step EINFUEGEN(RunContext& run, const std::string& line);
};

} // namespace klickrun
