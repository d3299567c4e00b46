/*
 * Runs the automat from a copy of the group: tick() lowers each filled slot's counter by the
 * seconds secondsToCount() derives from the clock, then, when no run is active, dueSlot() hands
 * out the lowest slot at zero.
 */
#include "klickrun/host/Scheduler.h"

#include <algorithm>

namespace klickrun {

namespace {

constexpr const char* kTickStatus = "Automat läuft  ... ";

} // namespace

void Scheduler::start(const ScriptGroup& group) {
    slots_ = group;
    for (int& minutes : slots_.intervals)
        minutes = ScriptGroup::heldInRange(minutes);
    counters_ = kStartOffsets;
    started_ = clock_.now();
    countedSeconds_ = 0;
    running_ = true;
}

Scheduler::Tick Scheduler::tick(bool runActive) {
    if (!running_)
        return {};
    Tick result;
    // Counters fall during an active run too; a slot that reaches zero waits there until the run
    // ends.
    result.status = lowerCounters(secondsToCount());
    if (!runActive)
        result.start = dueSlot();
    return result;
}

int Scheduler::secondsToCount() {
    const std::chrono::milliseconds elapsed = clock_.now() - started_;
    // Rounded, so a timer firing a little early or late still counts one second.
    const std::int64_t passed = (elapsed.count() + kTickMs / 2) / kTickMs;
    const std::int64_t seconds = std::max<std::int64_t>(1, passed - countedSeconds_);
    countedSeconds_ += seconds;
    // A long stall counts at most one full interval: more would change nothing.
    return static_cast<int>(std::min<std::int64_t>(seconds, ScriptGroup::kMaximumInterval * 60));
}

std::string Scheduler::lowerCounters(int seconds) {
    std::string status = kTickStatus;
    for (int slot = 0; slot < ScriptGroup::kSlots; ++slot) {
        if (slots_.files[slot].empty())
            continue;
        counters_[slot] = std::max(0, counters_[slot] - seconds);
        status += "   " + std::to_string(slot + 1) + ":" + std::to_string(counters_[slot]);
    }
    return status;
}

std::optional<Scheduler::Start> Scheduler::dueSlot() {
    for (int slot = 0; slot < ScriptGroup::kSlots; ++slot) {
        if (slots_.files[slot].empty() || counters_[slot] > 0)
            continue;
        // Only one slot per tick; another slot at zero is handed out on a later tick.
        counters_[slot] = slots_.intervals[slot] * 60;
        return Start{slot + 1, slots_.files[slot]};
    }
    return std::nullopt;
}

} // namespace klickrun
