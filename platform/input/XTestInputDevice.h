#pragma once

#include "platform/input/InputDevice.h"
#include "platform/input/XKeyboardLayout.h"

#include <memory>

struct _XDisplay;

namespace quellmar {

// Mouse and keyboard through the X server's XTest extension: the events go
// through the server's input queue as if a user made them, into whatever
// window lies under the cursor or holds the focus. Uses its own connection.
class XTestInputDevice : public InputDevice {
public:
    // Nothing when no X server answers on $DISPLAY or it lacks XTest.
    static std::unique_ptr<XTestInputDevice> open();
    ~XTestInputDevice() override;
    XTestInputDevice(const XTestInputDevice&) = delete;
    XTestInputDevice& operator=(const XTestInputDevice&) = delete;

    InputPoint cursorPosition() const override;
    // Asks the server, so presses anywhere on the screen are seen.
    PointerState pointerState() const override;
    void click(InputPoint point, InputButton button,
               const std::function<void()>& betweenPressAndRelease) override;
    void key(bool press, int virtualKey) override;
    using InputDevice::keyScan;
    std::optional<int> keyScan(char32_t character) const override;

private:
    explicit XTestInputDevice(_XDisplay* display);
    // Read at every use, so a layout switched meanwhile is followed.
    XKeyboardLayout currentLayout() const;

    _XDisplay* display_;
};

} // namespace quellmar
