#pragma once

#include "platform/input/InputDevice.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace quellmar {

// Mouse and keyboard where no X server takes fake input (offscreen, Wayland):
// Qt events made up inside the program and delivered to its own windows.
// Clicks go to the window under the point, which hands them to the widget
// there as a real click would (focus, grab; a web view's page through its
// focus proxy). Keys go to the focus widget and carry the text of the US
// layout, so a web form field receives typed characters.
class SyntheticInputDevice : public InputDevice {
public:
    SyntheticInputDevice();

    InputPoint cursorPosition() const override;
    // The button as Qt last saw it from the window system; the device's own
    // clicks are made-up events and do not show there.
    PointerState pointerState() const override;
    void click(InputPoint point, InputButton button,
               const std::function<void()>& betweenPressAndRelease) override;
    void key(bool press, int virtualKey) override;
    using InputDevice::keyScan;
    std::optional<int> keyScan(char32_t character) const override;

private:
    void moveCursor(QPoint point);
    void trackModifier(bool press, int virtualKey);
    QWidget* keyTarget() const;

    // Where the cursor was put; the platform may not move its own cursor.
    QPoint cursor_;
    // Qt's cursor position right after the move: when it differs later, the
    // user moved the mouse.
    QPoint platformCursor_;
    Qt::KeyboardModifiers modifiers_ = Qt::NoModifier;
    QPointer<QWidget> lastWindow_;
};

} // namespace quellmar
