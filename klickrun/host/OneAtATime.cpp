/*
 * Queues each action; only the outermost call drains the queue, while a nested call made during an
 * action just enqueues and returns.
 */
#include "klickrun/host/OneAtATime.h"

namespace klickrun {

void OneAtATime::run(std::function<void()> action) {
    waiting_.push_back(std::move(action));
    if (busy_)
        return;
    busy_ = true;
    // Also runs when an action throws: busy_ is reset and any actions still waiting are dropped.
    struct Idle {
        OneAtATime& self;
        ~Idle() {
            self.busy_ = false;
            self.waiting_.clear();
        }
    } idleAtTheEnd{*this};
    while (!waiting_.empty()) {
        const std::function<void()> next = std::move(waiting_.front());
        waiting_.pop_front();
        next();
    }
}

} // namespace klickrun
