#pragma once

#include "platform/input/KeyboardMapping.h"

#include <cstdint>
#include <map>
#include <optional>

namespace quellmar {

// Which X key code a virtual-key code presses, and which key (with or without
// shift) types a character, for one keyboard mapping and layout group.
//
// Letters, digits and the keys with fixed meanings are found by their symbol.
// The punctuation codes (VK_OEM_*) have no fixed symbol: each is given the
// key of its US symbol when the layout has that symbol unshifted, else its
// key by position (PC keyboard, evdev key codes), else any punctuation key
// left over. So every punctuation key of the layout gets one code, and
// keyScan and keycode agree on any layout.
class XKeyboardLayout {
public:
    XKeyboardLayout(KeyboardMapping mapping, int group);

    std::optional<int> keycode(int virtualKey) const;
    // Shift state (1 = shift) in the high byte, virtual-key code in the low
    // byte; characters on the third level (AltGr) are not reached.
    std::optional<int> keyScan(char32_t character) const;

private:
    std::uint32_t symbol(int keycode, int level) const;
    std::uint32_t rawSymbol(int keycode, int index) const;
    bool rowHolds(int keycode, std::uint32_t keysym) const;
    std::optional<int> findKeycode(int virtualKey, std::uint32_t keysym) const;
    void assign(int virtualKey, int keycode);
    void assignByMeaning();
    void assignPunctuationByPosition();
    int lastKeycode() const;

    KeyboardMapping mapping_;
    int group_;
    std::map<int, int> keycodeOfKey_;
    std::map<int, int> keyOfKeycode_;
};

} // namespace quellmar
