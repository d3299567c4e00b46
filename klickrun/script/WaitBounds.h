#pragma once

#include <chrono>

namespace klickrun {

// How long a run waits by itself for today's pages, which their own scripts
// build after load. Zero turns a wait off.
struct WaitBounds {
    // The longest wait for a page to settle before a line acts on it; after
    // it the line runs on the page as it is, so a page with an endless ticker
    // cannot stop a run.
    std::chrono::milliseconds settle{0};
    // The longest wait for a form, frame or element that is not there or not
    // usable yet; after it the line fails as without waiting.
    std::chrono::milliseconds element{0};
    // The longest wait for a page to load; after it the load is stopped and
    // the run ends, so no line acts on a page the script did not ask for.
    std::chrono::milliseconds pageLoad{0};
    // How long the document must stay unchanged to count as settled.
    std::chrono::milliseconds quietInterval{300};

    // The program's defaults; the engine alone waits for nothing.
    static WaitBounds programDefaults() {
        using std::chrono::milliseconds;
        return {milliseconds(10000), milliseconds(10000), milliseconds(120000),
                milliseconds(300)};
    }

    bool operator==(const WaitBounds&) const = default;
};

} // namespace klickrun
