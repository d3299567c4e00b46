#include "platform/input/VirtualKeys.h"

#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <vector>

namespace quellmar {

namespace {

using Entry = VirtualKeys::Entry;

// The codes with fixed meanings, listed one by one; letters, digits, numpad
// digits and function keys are filled in as ranges below.
constexpr std::array kNamedKeys = {
    Entry{0x08, XK_BackSpace},    Entry{0x09, XK_Tab},         Entry{0x0C, XK_Clear},
    Entry{0x0D, XK_Return},       Entry{0x10, XK_Shift_L},     Entry{0x11, XK_Control_L},
    Entry{0x12, XK_Alt_L},        Entry{0x13, XK_Pause},       Entry{0x14, XK_Caps_Lock},
    Entry{0x1B, XK_Escape},       Entry{0x20, XK_space},       Entry{0x21, XK_Prior},
    Entry{0x22, XK_Next},         Entry{0x23, XK_End},         Entry{0x24, XK_Home},
    Entry{0x25, XK_Left},         Entry{0x26, XK_Up},          Entry{0x27, XK_Right},
    Entry{0x28, XK_Down},         Entry{0x2C, XK_Print},       Entry{0x2D, XK_Insert},
    Entry{0x2E, XK_Delete},       Entry{0x5B, XK_Super_L},     Entry{0x5C, XK_Super_R},
    Entry{0x5D, XK_Menu},         Entry{0x6A, XK_KP_Multiply}, Entry{0x6B, XK_KP_Add},
    Entry{0x6C, XK_KP_Separator}, Entry{0x6D, XK_KP_Subtract}, Entry{0x6E, XK_KP_Decimal},
    Entry{0x6F, XK_KP_Divide},    Entry{0x90, XK_Num_Lock},    Entry{0x91, XK_Scroll_Lock},
    Entry{0xA0, XK_Shift_L},      Entry{0xA1, XK_Shift_R},     Entry{0xA2, XK_Control_L},
    Entry{0xA3, XK_Control_R},    Entry{0xA4, XK_Alt_L},       Entry{0xA5, XK_Alt_R},
};

// Plus, comma, minus and period name the key of that character on every layout.
constexpr std::array kPunctuationKeys = {
    Entry{0xBB, XK_plus},
    Entry{0xBC, XK_comma},
    Entry{0xBD, XK_minus},
    Entry{0xBE, XK_period},
};

// These name different characters on different layouts; the symbol is the
// one of their key on the US layout.
constexpr std::array kLayoutDependentKeys = {
    Entry{0xBA, XK_semicolon},   Entry{0xBF, XK_slash},     Entry{0xC0, XK_grave},
    Entry{0xDB, XK_bracketleft}, Entry{0xDC, XK_backslash}, Entry{0xDD, XK_bracketright},
    Entry{0xDE, XK_apostrophe},  Entry{0xE2, XK_less},
};

void addRange(std::vector<Entry>& entries, int firstKey, int count, std::uint32_t firstKeysym) {
    for (int i = 0; i < count; ++i)
        entries.push_back({firstKey + i, firstKeysym + static_cast<std::uint32_t>(i)});
}

std::vector<Entry> buildTable() {
    std::vector<Entry> entries(kNamedKeys.begin(), kNamedKeys.end());
    entries.insert(entries.end(), kPunctuationKeys.begin(), kPunctuationKeys.end());
    entries.insert(entries.end(), kLayoutDependentKeys.begin(), kLayoutDependentKeys.end());
    addRange(entries, 0x30, 10, XK_0);
    addRange(entries, 0x41, 26, XK_a);
    addRange(entries, 0x60, 10, XK_KP_0);
    addRange(entries, 0x70, 24, XK_F1);
    std::ranges::sort(entries, {}, &Entry::virtualKey);
    return entries;
}

const std::vector<Entry>& table() {
    static const std::vector<Entry> entries = buildTable();
    return entries;
}

} // namespace

std::optional<std::uint32_t> VirtualKeys::keysym(int virtualKey) {
    const auto& entries = table();
    const auto found = std::ranges::lower_bound(entries, virtualKey, {}, &Entry::virtualKey);
    if (found == entries.end() || found->virtualKey != virtualKey)
        return std::nullopt;
    return found->keysym;
}

std::span<const VirtualKeys::Entry> VirtualKeys::all() {
    return table();
}

std::optional<int> VirtualKeys::fromKeysym(std::uint32_t keysym) {
    if (keysym >= XK_A && keysym <= XK_Z)
        keysym += XK_a - XK_A;
    // A key message names the modifier, not its side; the keypad's Enter is Enter.
    switch (keysym) {
    case XK_Shift_R:
        return kShift;
    case XK_Control_R:
        return kControl;
    case XK_Alt_R:
        return kAlt;
    case XK_KP_Enter:
        return 0x0D;
    default:
        break;
    }
    // The first entry of a symbol is its generic code (VK_SHIFT before VK_LSHIFT).
    for (const Entry& entry : table())
        if (entry.keysym == keysym)
            return entry.virtualKey;
    return std::nullopt;
}

bool VirtualKeys::isLayoutDependent(int virtualKey) {
    return std::ranges::any_of(kLayoutDependentKeys,
                               [&](const Entry& e) { return e.virtualKey == virtualKey; });
}

} // namespace quellmar
