#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace klickrun {

class RunContext;

// What the script's last action (a click, a submit, keys, EXECFUNC:) set
// going on the page must not be cut off: QUIT, a chained script and the
// script's end first wait for it. A navigation or form submission that
// begins within kStartWindow after the action runs until its answer has
// arrived; one that fails makes the waiting line fail.
struct ActionAftermath {
    // Pages check a form in script and fetch a token before they send it,
    // a few hundred milliseconds after the click; 1.5 s leaves such a page
    // room on a busy machine and costs a script at most that once, at its end.
    static constexpr std::chrono::milliseconds kStartWindow{1500};

    // When the last action was done; unset when nothing is outstanding.
    std::optional<std::chrono::milliseconds> actionAt;
    // Why the navigation that followed the action failed; empty while none did.
    std::string failure;
    bool waiting = false;
    std::chrono::milliseconds waitSince{0};

    static void actionDone(RunContext& run);
    // The script opened an address itself: its load is waited for as any.
    static void forget(RunContext& run);
    // A navigation of the main frame failed: `reason` says which and why.
    static void navigationFailed(RunContext& run, const std::string& reason);
    // True once nothing the last action started still runs; false while the
    // line must wait (the status says so). Throws std::runtime_error when
    // what the action started failed.
    static bool settled(RunContext& run);
};

} // namespace klickrun
