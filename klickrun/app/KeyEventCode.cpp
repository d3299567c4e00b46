/*
 * Turns a Qt key message into the virtual-key code that the recorder writes for it. The X server's
 * key symbol is tried first. Otherwise Qt's key value is mapped by range (letters, digits,
 * function keys) or by a fixed table of named keys. A key matching none of these gives nothing.
 */
#include "klickrun/app/KeyEventCode.h"

#include "platform/input/VirtualKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <utility>

namespace klickrun {

namespace {

// Searched front to back by fromQtKey. Tab and Backtab share one code, and so do Return and Enter,
// so a shifted Tab records as a plain Tab.
constexpr std::array<std::pair<Qt::Key, int>, 31> kNamedKeys = {{
    {Qt::Key_Backspace, 0x08},  {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C},      {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},      {Qt::Key_Control, 0x11},  {Qt::Key_Alt, 0x12},
    {Qt::Key_Pause, 0x13},      {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},      {Qt::Key_PageUp, 0x21},   {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},        {Qt::Key_Home, 0x24},     {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},         {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},      {Qt::Key_Insert, 0x2D},   {Qt::Key_Delete, 0x2E},
    {Qt::Key_Meta, 0x5B},       {Qt::Key_Menu, 0x5D},     {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91}, {Qt::Key_Comma, 0xBC},    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Period, 0xBE},
}};

// Qt numbers F1 to F24 one after another, so one range check covers them all.
constexpr int kFunctionKeys = 24;

// The X server names the key by its symbol; made-up events carry only Qt's key.
std::optional<int> fromKeySymbol(const QKeyEvent& event) {
    // Messages made up inside the program have no native key, and other platforms have no X
    // symbols; both fall through to Qt's key.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || event.nativeVirtualKey() == 0)
        return std::nullopt;
    return quellmar::VirtualKeys::fromKeysym(event.nativeVirtualKey());
}

std::optional<int> fromQtKey(int key) {
    // For letters and digits the Qt key value itself is the code.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys)
        return 0x70 + (key - Qt::Key_F1);
    for (const auto& [qtKey, code] : kNamedKeys)
        if (qtKey == key)
            return code;
    return std::nullopt;
}

} // namespace

std::optional<int> KeyEventCode::virtualKey(const QKeyEvent& event) {
    if (const std::optional<int> code = fromKeySymbol(event))
        return code;
    return fromQtKey(event.key());
}

} // namespace klickrun
