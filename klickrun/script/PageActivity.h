#pragma once

#include <limits>

namespace klickrun {

// What a page is doing at one moment. A page has settled when no navigation
// is under way or about to start, none of its own requests is open (a
// request open for more than a second is not counted: a long-poll, a stream,
// a hanging beacon) and its document has not changed for a quiet interval
// (changes of a place that keeps changing, a ticker, are not counted).
struct PageActivity {
    // A navigation runs in some frame, or a click has just sent a form or
    // followed a link and the browser has not reported it yet.
    bool navigating = false;
    // fetch and XMLHttpRequest calls of the page open for less than a second.
    int openRequests = 0;
    // Milliseconds since the document (or one of its frames) last changed,
    // tickers left out.
    long long quietMs = std::numeric_limits<long long>::max();

    bool settled(long long quietIntervalMs) const {
        return !navigating && openRequests == 0 && quietMs >= quietIntervalMs;
    }
};

} // namespace klickrun
