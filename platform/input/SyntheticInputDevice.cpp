#include "platform/input/SyntheticInputDevice.h"

#include "platform/input/UsKeyboardLayout.h"
#include "platform/input/VirtualKeys.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <array>
#include <utility>

namespace quellmar {

namespace {

// The keys that type no text.
constexpr std::array<std::pair<int, Qt::Key>, 33> kNamedKeys = {{
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},     {0x0C, Qt::Key_Clear},
    {0x0D, Qt::Key_Return},    {0x10, Qt::Key_Shift},   {0x11, Qt::Key_Control},
    {0x12, Qt::Key_Alt},       {0x13, Qt::Key_Pause},   {0x14, Qt::Key_CapsLock},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},   {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},  {0x23, Qt::Key_End},     {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},      {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2C, Qt::Key_Print},   {0x2D, Qt::Key_Insert},
    {0x2E, Qt::Key_Delete},    {0x5B, Qt::Key_Meta},    {0x5C, Qt::Key_Meta},
    {0x5D, Qt::Key_Menu},      {0x90, Qt::Key_NumLock}, {0x91, Qt::Key_ScrollLock},
    {0xA0, Qt::Key_Shift},     {0xA1, Qt::Key_Shift},   {0xA2, Qt::Key_Control},
    {0xA3, Qt::Key_Control},   {0xA4, Qt::Key_Alt},     {0xA5, Qt::Key_Alt},
}};

constexpr int kFirstFunctionKey = 0x70;
constexpr int kFunctionKeys = 24;

bool isNumpadKey(int virtualKey) {
    return virtualKey >= 0x60 && virtualKey <= 0x6F;
}

std::optional<Qt::Key> namedKey(int virtualKey) {
    for (const auto& [code, key] : kNamedKeys)
        if (code == virtualKey)
            return key;
    if (virtualKey >= kFirstFunctionKey && virtualKey < kFirstFunctionKey + kFunctionKeys)
        return static_cast<Qt::Key>(Qt::Key_F1 + (virtualKey - kFirstFunctionKey));
    return std::nullopt;
}

// Qt names a text key after the character it types, upper-cased; with
// control or alt, which type nothing, after the character without them.
std::optional<Qt::Key> qtKey(int virtualKey, const QString& text) {
    if (const std::optional<Qt::Key> key = namedKey(virtualKey))
        return key;
    if (text.size() == 1)
        return static_cast<Qt::Key>(text.at(0).toUpper().unicode());
    if (const std::optional<char32_t> plain = UsKeyboardLayout::character(virtualKey, false))
        return static_cast<Qt::Key>(QChar(*plain).toUpper().unicode());
    return std::nullopt;
}

QString typedText(int virtualKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    const std::optional<char32_t> c =
        UsKeyboardLayout::character(virtualKey, modifiers.testFlag(Qt::ShiftModifier));
    if (!c)
        return {};
    return QString::fromUcs4(&*c, 1);
}

std::optional<Qt::KeyboardModifier> modifierOf(int virtualKey) {
    switch (virtualKey) {
    case VirtualKeys::kShift:
    case 0xA0:
    case 0xA1:
        return Qt::ShiftModifier;
    case VirtualKeys::kControl:
    case 0xA2:
    case 0xA3:
        return Qt::ControlModifier;
    case VirtualKeys::kAlt:
    case 0xA4:
    case 0xA5:
        return Qt::AltModifier;
    default:
        return std::nullopt;
    }
}

bool containsPoint(const QWidget* window, QPoint point) {
    return window->isVisible() && !window->isMinimized() && window->geometry().contains(point);
}

// The top-level window under the point. The platform is asked first; the
// offscreen platform may not know, so the windows' geometry decides then,
// the active window before the others.
QWidget* windowAt(QPoint point) {
    if (QWidget* window = QApplication::topLevelAt(point))
        return window;
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && containsPoint(active, point))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (containsPoint(*it, point))
            return *it;
    return nullptr;
}

// Sent to the window rather than the widget, so that Qt finds the widget
// under the point, moves the focus and grabs the mouse as for a real click.
void sendMouse(QWidget* window, QEvent::Type type, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    QWindow* handle = window->windowHandle();
    if (handle == nullptr)
        return;
    const QPointF local = window->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, button, buttons, modifiers);
    QCoreApplication::sendEvent(handle, &event);
}

} // namespace

SyntheticInputDevice::SyntheticInputDevice() : cursor_(QCursor::pos()), platformCursor_(cursor_) {}

InputPoint SyntheticInputDevice::cursorPosition() const {
    const QPoint platform = QCursor::pos();
    const QPoint position = platform != platformCursor_ ? platform : cursor_;
    return {position.x(), position.y()};
}

PointerState SyntheticInputDevice::pointerState() const {
    return {cursorPosition(), QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)};
}

void SyntheticInputDevice::moveCursor(QPoint point) {
    QCursor::setPos(point);
    cursor_ = point;
    platformCursor_ = QCursor::pos();
}

void SyntheticInputDevice::click(InputPoint point, InputButton button,
                                 const std::function<void()>& betweenPressAndRelease) {
    const QPoint global(point.x, point.y);
    const Qt::MouseButton qtButton =
        button == InputButton::Right ? Qt::RightButton : Qt::LeftButton;
    moveCursor(global);
    QPointer<QWidget> window = windowAt(global);
    if (window) {
        lastWindow_ = window;
        window->activateWindow();
        sendMouse(window, QEvent::MouseMove, global, Qt::NoButton, Qt::NoButton, modifiers_);
        sendMouse(window, QEvent::MouseButtonPress, global, qtButton, qtButton, modifiers_);
    }
    if (betweenPressAndRelease)
        betweenPressAndRelease();
    // The press may have closed the window (a dialog's button).
    if (window)
        sendMouse(window, QEvent::MouseButtonRelease, global, qtButton, Qt::NoButton, modifiers_);
}

void SyntheticInputDevice::trackModifier(bool press, int virtualKey) {
    if (const std::optional<Qt::KeyboardModifier> modifier = modifierOf(virtualKey))
        modifiers_.setFlag(*modifier, press);
}

QWidget* SyntheticInputDevice::keyTarget() const {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr && lastWindow_)
        target = lastWindow_->focusWidget() ? lastWindow_->focusWidget() : lastWindow_.data();
    if (target == nullptr)
        target = QApplication::activeWindow();
    // A web view takes input only through its focus proxy.
    while (target != nullptr && target->focusProxy() != nullptr)
        target = target->focusProxy();
    return target;
}

void SyntheticInputDevice::key(bool press, int virtualKey) {
    if (press)
        trackModifier(true, virtualKey);
    const QString text = typedText(virtualKey, modifiers_);
    const std::optional<Qt::Key> keyCode = qtKey(virtualKey, text);
    Qt::KeyboardModifiers modifiers = modifiers_;
    if (isNumpadKey(virtualKey))
        modifiers |= Qt::KeypadModifier;
    if (!press)
        trackModifier(false, virtualKey);
    QWidget* target = keyTarget();
    if (!keyCode || target == nullptr)
        return;
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, *keyCode, modifiers, text);
    QCoreApplication::sendEvent(target, &event);
}

std::optional<int> SyntheticInputDevice::keyScan(char32_t character) const {
    return UsKeyboardLayout::keyScan(character);
}

} // namespace quellmar
