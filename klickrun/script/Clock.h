#pragma once

#include <chrono>

namespace klickrun {

// A monotonic clock; click delays are counted on it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::milliseconds now() const = 0;
};

} // namespace klickrun
