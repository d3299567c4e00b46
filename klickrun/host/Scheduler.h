#pragma once

#include "klickrun/host/ScriptGroup.h"
#include "klickrun/script/Clock.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace klickrun {

// The automat: runs the scripts of up to six slots again and again, each at
// its own interval, while the program stays open. Timer2 calls tick() once a
// second; each slot with a file counts its trigger counter (Ausloesezaehler)
// down, and a slot whose counter has run out starts its script when no run is
// active, at most one slot per tick, the lowest slot first. The counter is
// reset to the slot's interval before the start, so a script that fails to
// load is tried again one interval later.
//
// A tick counts the seconds the clock says have passed and are not counted
// yet, at least one: a timer that fires late on a busy machine does not
// stretch the intervals, and a test drives a day of ticks in no time.
class Scheduler {
public:
    // Seconds from the start to the first run of slot 1..6.
    static constexpr std::array<int, ScriptGroup::kSlots> kStartOffsets{10,   600,  1200,
                                                                        1800, 2400, 3600};
    static constexpr int kTickMs = 1000;
    static constexpr const char* kRunningStatus = "Automat läuft";

    struct Start {
        int slot; // 1..6
        std::filesystem::path script;
        friend bool operator==(const Start&, const Start&) = default;
    };
    struct Tick {
        // The status line: "Automat läuft  ... " and "   n:" with the counter of each slot that has
        // a file.
        std::string status;
        // The slot whose script is to start now, if any.
        std::optional<Start> start;
    };

    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    // Starts (or restarts) the automat over `group`: the counters begin at kStartOffsets.
    void start(const ScriptGroup& group);
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // One tick of Timer2; `runActive` tells whether a script runs now. Does
    // nothing while the automat is stopped.
    Tick tick(bool runActive);

    // The trigger counter of slot 1..6 in seconds; it never falls below 0.
    int Ausloesezaehler(int slot) const { return counters_.at(slot - 1); }
    // The slots as the automat was started with them.
    const ScriptGroup& startedSlots() const { return slots_; }

private:
    int secondsToCount();
    std::string lowerCounters(int seconds);
    std::optional<Start> dueSlot();

    const Clock& clock_;
    bool running_ = false;
    ScriptGroup slots_;
    std::array<int, ScriptGroup::kSlots> counters_{};
    std::chrono::milliseconds started_{0};
    std::int64_t countedSeconds_ = 0;
};

} // namespace klickrun
