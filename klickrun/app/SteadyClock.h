#pragma once

#include "klickrun/script/Clock.h"

#include <chrono>

namespace klickrun {

// The machine's monotonic clock, counted from the program's start.
class SteadyClock : public Clock {
public:
    std::chrono::milliseconds now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start_);
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace klickrun
