#include "platform/input/XTestInputDevice.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quellmar {

namespace {

constexpr unsigned kLeftButton = 1;
constexpr unsigned kRightButton = 3;
// XTestFakeMotionEvent's "the screen the pointer is on".
constexpr int kCurrentScreen = -1;

KeyboardMapping readMapping(Display* display) {
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    int perKeycode = 0;
    KeySym* keysyms =
        XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKeycode);
    KeyboardMapping mapping;
    mapping.firstKeycode = first;
    if (keysyms == nullptr)
        return mapping;
    mapping.keysymsPerKeycode = perKeycode;
    const auto count = static_cast<std::size_t>(last - first + 1) * perKeycode;
    mapping.keysyms.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        mapping.keysyms.push_back(static_cast<std::uint32_t>(keysyms[i]));
    XFree(keysyms);
    return mapping;
}

int currentGroup(Display* display) {
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return 0;
    return state.group;
}

} // namespace

std::unique_ptr<XTestInputDevice> XTestInputDevice::open() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XTestInputDevice>(new XTestInputDevice(display));
}

XTestInputDevice::XTestInputDevice(_XDisplay* display) : display_(display) {}

XTestInputDevice::~XTestInputDevice() {
    XCloseDisplay(display_);
}

InputPoint XTestInputDevice::cursorPosition() const {
    return pointerState().position;
}

PointerState XTestInputDevice::pointerState() const {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned buttons = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &windowX,
                  &windowY, &buttons);
    return {{rootX, rootY}, (buttons & Button1Mask) != 0};
}

void XTestInputDevice::click(InputPoint point, InputButton button,
                             const std::function<void()>& betweenPressAndRelease) {
    const unsigned xButton = button == InputButton::Right ? kRightButton : kLeftButton;
    XTestFakeMotionEvent(display_, kCurrentScreen, point.x, point.y, CurrentTime);
    XTestFakeButtonEvent(display_, xButton, True, CurrentTime);
    // The press must have reached the server before the program looks for it.
    XSync(display_, False);
    if (betweenPressAndRelease)
        betweenPressAndRelease();
    XTestFakeButtonEvent(display_, xButton, False, CurrentTime);
    XSync(display_, False);
}

void XTestInputDevice::key(bool press, int virtualKey) {
    const std::optional<int> keycode = currentLayout().keycode(virtualKey);
    if (!keycode)
        return;
    XTestFakeKeyEvent(display_, static_cast<unsigned>(*keycode), press ? True : False, CurrentTime);
    XSync(display_, False);
}

std::optional<int> XTestInputDevice::keyScan(char32_t character) const {
    return currentLayout().keyScan(character);
}

XKeyboardLayout XTestInputDevice::currentLayout() const {
    return XKeyboardLayout(readMapping(display_), currentGroup(display_));
}

} // namespace quellmar
