#pragma once

namespace klickrun {

// Timer1 as the engine wants it: the program's real timer follows this after
// every call into the engine.
struct TickTimer {
    bool enabled = false;
    int intervalMs = 100;
};

} // namespace klickrun
