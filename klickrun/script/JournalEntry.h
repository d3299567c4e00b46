#pragma once

#include <string>

namespace klickrun {

// One executed script line, as the run log keeps it.
struct JournalEntry {
    // Milliseconds since the run started.
    long long t = 0;
    // The line's number in its script file (1 for the first line).
    int line = 0;
    // The line after placeholder substitution, the portal password masked.
    std::string command;
    // "ok", "navigated", "not found", "waited" or the error's text.
    std::string outcome;
    long long waitedMs = 0;
};

} // namespace klickrun
