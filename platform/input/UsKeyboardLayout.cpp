#include "platform/input/UsKeyboardLayout.h"

#include <array>

namespace quellmar {

namespace {

struct KeyCharacters {
    int virtualKey;
    char plain;
    char shifted; // 0 when shift changes nothing worth typing
};

// The main block comes before the numpad so that a character is looked up
// on the main keys first, as a user would type it.
constexpr std::array kKeys = {
    KeyCharacters{0x30, '0', ')'},  KeyCharacters{0x31, '1', '!'},   KeyCharacters{0x32, '2', '@'},
    KeyCharacters{0x33, '3', '#'},  KeyCharacters{0x34, '4', '$'},   KeyCharacters{0x35, '5', '%'},
    KeyCharacters{0x36, '6', '^'},  KeyCharacters{0x37, '7', '&'},   KeyCharacters{0x38, '8', '*'},
    KeyCharacters{0x39, '9', '('},  KeyCharacters{0xBA, ';', ':'},   KeyCharacters{0xBB, '=', '+'},
    KeyCharacters{0xBC, ',', '<'},  KeyCharacters{0xBD, '-', '_'},   KeyCharacters{0xBE, '.', '>'},
    KeyCharacters{0xBF, '/', '?'},  KeyCharacters{0xC0, '`', '~'},   KeyCharacters{0xDB, '[', '{'},
    KeyCharacters{0xDC, '\\', '|'}, KeyCharacters{0xDD, ']', '}'},   KeyCharacters{0xDE, '\'', '"'},
    KeyCharacters{0x20, ' ', ' '},  KeyCharacters{0x0D, '\r', '\r'}, KeyCharacters{0x09, '\t', 0},
    KeyCharacters{0x08, '\b', 0},   KeyCharacters{0x1B, '\x1b', 0},  KeyCharacters{0x60, '0', 0},
    KeyCharacters{0x61, '1', 0},    KeyCharacters{0x62, '2', 0},     KeyCharacters{0x63, '3', 0},
    KeyCharacters{0x64, '4', 0},    KeyCharacters{0x65, '5', 0},     KeyCharacters{0x66, '6', 0},
    KeyCharacters{0x67, '7', 0},    KeyCharacters{0x68, '8', 0},     KeyCharacters{0x69, '9', 0},
    KeyCharacters{0x6A, '*', 0},    KeyCharacters{0x6B, '+', 0},     KeyCharacters{0x6D, '-', 0},
    KeyCharacters{0x6E, '.', 0},    KeyCharacters{0x6F, '/', 0},
};

constexpr int kShiftState = 0x100;

bool isLetterKey(int virtualKey) {
    return virtualKey >= 0x41 && virtualKey <= 0x5A;
}

} // namespace

std::optional<char32_t> UsKeyboardLayout::character(int virtualKey, bool shift) {
    if (isLetterKey(virtualKey))
        return static_cast<char32_t>(shift ? virtualKey : virtualKey + ('a' - 'A'));
    for (const KeyCharacters& key : kKeys) {
        if (key.virtualKey != virtualKey)
            continue;
        const char typed = shift ? key.shifted : key.plain;
        if (typed == 0)
            return std::nullopt;
        return static_cast<char32_t>(static_cast<unsigned char>(typed));
    }
    return std::nullopt;
}

std::optional<int> UsKeyboardLayout::keyScan(char32_t character) {
    if (character >= 'a' && character <= 'z')
        return static_cast<int>(character - ('a' - 'A'));
    if (character >= 'A' && character <= 'Z')
        return kShiftState | static_cast<int>(character);
    for (const KeyCharacters& key : kKeys) {
        if (static_cast<unsigned char>(key.plain) == character)
            return key.virtualKey;
        if (key.shifted != 0 && static_cast<unsigned char>(key.shifted) == character)
            return kShiftState | key.virtualKey;
    }
    return std::nullopt;
}

} // namespace quellmar
