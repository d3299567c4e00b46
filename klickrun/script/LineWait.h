#pragma once

#include <chrono>

namespace klickrun {

// The waits of the first pending line: when each began, so that the bounds
// count from there. A change of the pending lines starts them afresh.
struct LineWait {
    unsigned long revision = 0;
    bool active = false;
    std::chrono::milliseconds settleSince{0};
    bool settling = false;
    // The page has settled for this line (or the bound passed): not asked again.
    bool settleDone = false;
    std::chrono::milliseconds elementSince{0};
    bool elementWaiting = false;
    // The element wait ran for this line, so its failure says how long.
    bool elementWaited = false;
    // The element was found, or its bound passed: the line now runs as it is.
    bool elementDone = false;
    // Milliseconds this line has waited so far, for the run log.
    long long waitedMs = 0;
    // The element wait ran out and the line went on without its element, or
    // the line found nothing it looked for.
    bool elementMissing = false;
    // A click line brought the window to the front once, before its first try.
    bool broughtToFront = false;
};

} // namespace klickrun
