#pragma once

#include "klickrun/script/Screen.h"

class QWidget;

namespace quellmar {
class InputDevice;
}

namespace klickrun {

// The engine's mouse and keyboard on the machine's input device; a click lets
// the program's events run between press and release, and "to the front"
// restores and raises the main window.
class InputScreen : public Screen {
public:
    InputScreen(quellmar::InputDevice& input, QWidget& window);

    ScreenPoint cursorPosition() const override;
    void click(ScreenPoint point, MouseButton button) override;
    void sendKey(bool press, int keyCode) override;
    std::optional<int> keyScan(std::string_view character) const override;
    void bringToFront() override;

private:
    quellmar::InputDevice& input_;
    QWidget& window_;
};

} // namespace klickrun
