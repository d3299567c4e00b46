#pragma once

#include "klickrun/script/ScreenPoint.h"

#include <optional>
#include <string_view>

namespace klickrun {

enum class MouseButton { Left, Right };

// Mouse and keyboard of the machine.
class Screen {
public:
    virtual ~Screen() = default;

    virtual ScreenPoint cursorPosition() const = 0;
    // Moves the cursor to `point` and presses and releases `button` there,
    // letting the program's events run between press and release.
    virtual void click(ScreenPoint point, MouseButton button) = 0;
    // One keyboard event: key code and scan field are `keyCode` (16 bits).
    virtual void sendKey(bool press, int keyCode) = 0;
    // The key-scan value of `character` (one character, UTF-8) in the current
    // keyboard layout: shift state in the high byte (1 shift, 2 control, 4 alt),
    // key code in the low byte; nothing when the layout has no key for it.
    virtual std::optional<int> keyScan(std::string_view character) const = 0;
    // Restores the program window and brings it to the front.
    virtual void bringToFront() = 0;
};

} // namespace klickrun
