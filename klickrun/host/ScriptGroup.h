#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace klickrun {

// The six slots of the automat as the macro window shows them; slot n is
// element n - 1. An empty file means the slot never runs.
struct ScriptGroup {
    static constexpr int kSlots = 6;
    // The interval up-downs' range, in minutes.
    static constexpr int kMinimumInterval = 2;
    static constexpr int kMaximumInterval = 480;
    static constexpr int kDefaultInterval = 2;

    std::array<std::string, kSlots> files;
    std::array<int, kSlots> intervals{kDefaultInterval, kDefaultInterval, kDefaultInterval,
                                      kDefaultInterval, kDefaultInterval, kDefaultInterval};

    static int heldInRange(int minutes) {
        return std::clamp(minutes, kMinimumInterval, kMaximumInterval);
    }

    friend bool operator==(const ScriptGroup&, const ScriptGroup&) = default;
};

} // namespace klickrun
