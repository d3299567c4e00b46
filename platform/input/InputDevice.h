#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace quellmar {

// A point on the screen in pixels.
struct InputPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const InputPoint&, const InputPoint&) = default;
};

enum class InputButton { Left, Right };

// The cursor and whether the left button is held down now.
struct PointerState {
    InputPoint position;
    bool leftButtonDown = false;

    friend bool operator==(const PointerState&, const PointerState&) = default;
};

// The machine's mouse and keyboard as the click scripts drive them. Keys are
// Windows virtual-key codes, because that is what the scripts hold.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    // Where the cursor is now, in screen coordinates.
    virtual InputPoint cursorPosition() const = 0;
    // Moves the cursor to `point`, presses `button`, runs `betweenPressAndRelease`
    // (so the program can handle the press) and releases the button.
    virtual void click(InputPoint point, InputButton button,
                       const std::function<void()>& betweenPressAndRelease) = 0;
    // Presses or releases the key with the virtual-key code `virtualKey`
    // (0x41 'A', 0x0D Enter, 0x10 Shift, ...). Unknown codes do nothing.
    virtual void key(bool press, int virtualKey) = 0;
    // The key that types `character` in the current keyboard layout: the
    // modifiers in the high byte (1 shift, 2 control, 4 alt), the virtual-key
    // code in the low byte; nothing when no key of the layout types it.
    virtual std::optional<int> keyScan(char32_t character) const = 0;
    // The same for the first character of UTF-8 text; nothing for empty or
    // malformed text.
    std::optional<int> keyScan(std::string_view utf8Character) const;
    // The cursor and the left button, as a recorder polls them. A device
    // that cannot see the button reports it up.
    virtual PointerState pointerState() const;
};

} // namespace quellmar
