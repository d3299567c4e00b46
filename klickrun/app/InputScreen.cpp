/*
 * Carries the engine's mouse, keyboard and window requests over to the machine's input device and
 * the main window. Clicks pump the Qt event loop both during and after the press, and key codes
 * are cut down to their key part before they are sent.
 */
#include "klickrun/app/InputScreen.h"

#include "platform/input/InputDevice.h"

#include <QCoreApplication>
#include <QWidget>

namespace klickrun {

InputScreen::InputScreen(quellmar::InputDevice& input, QWidget& window)
    : input_(input), window_(window) {}

ScreenPoint InputScreen::cursorPosition() const {
    const quellmar::InputPoint point = input_.cursorPosition();
    return {point.x, point.y};
}

void InputScreen::click(ScreenPoint point, MouseButton button) {
    // Handed to the device as the hook it calls between press and release, so the program's own
    // widgets see the press before the release follows.
    const auto processEvents = [] { QCoreApplication::processEvents(); };
    input_.click({point.x, point.y},
                 button == MouseButton::Right ? quellmar::InputButton::Right
                                              : quellmar::InputButton::Left,
                 processEvents);
    // Handles what the release queued before the engine moves on.
    processEvents();
}

void InputScreen::sendKey(bool press, int keyCode) {
    // A key-scan value carries its shift state in the high byte; the key is the low byte.
    input_.key(press, keyCode & 0xFF);
}

std::optional<int> InputScreen::keyScan(std::string_view character) const {
    return input_.keyScan(character);
}

void InputScreen::bringToFront() {
    // Clears only the minimized flag, so a maximized window stays maximized when it is shown
    // again.
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

} // namespace klickrun
