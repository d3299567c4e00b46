#pragma once

namespace klickrun {

// A point on the screen in pixels, as the cursor and the click lines use it.
struct ScreenPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

} // namespace klickrun
