#pragma once

#include <deque>
#include <functional>

namespace klickrun {

// Runs actions one after another. An action that waits for the page lets
// the window's events run meanwhile; one that arrives then (the double
// click right after its own first click) would run inside the first and see
// its half-done state, so it waits until the first has ended.
class OneAtATime {
public:
    void run(std::function<void()> action);
    bool busy() const { return busy_; }

private:
    bool busy_ = false;
    std::deque<std::function<void()>> waiting_;
};

} // namespace klickrun
