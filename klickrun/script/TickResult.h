#pragma once

namespace klickrun {

// What one tick did, for callers that drive the engine without a window.
enum class TickResult {
    Executed,       // a command ran and consumed its line(s)
    Waiting,        // the first line waits (WARTEZEIT:, a click delay) and will go on
    NotConsumed,    // the first line made no progress and will not by itself
    WaitingForPage, // a navigation pauses the run until the page is complete
    Stopped,        // a command failed: the run stays active with the line still first
    Ended,          // no lines left: the run is over
    Aborted,        // the user moved the mouse: lines cleared, run over
    Quit,           // QUIT closes the program
    ElementInfo,    // the element-information request was served; the run pauses
    Failed          // the page failed under the run (its process ended, a load ran out): run over
};

} // namespace klickrun
