#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// Keyboard events sent to the focused window. EINGABE: sends one event as it
// was recorded; EINFUEGEN: types its text, pressing and releasing for each
// character the keys the layout needs (shift, control, alt included) and
// skipping characters the layout has no key for.
class KeyboardCommands {
public:
    static Step EINGABE(RunContext& run, const std::string& line);
    static Step EINFUEGEN(RunContext& run, const std::string& line);
};

} // namespace klickrun
