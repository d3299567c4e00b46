#pragma once

#include <optional>

namespace quellmar {

// The US keyboard layout as a fixed table: the layout the synthetic input
// device types with, where no keyboard of the machine can be asked.
class UsKeyboardLayout {
public:
    // The character the key types, with or without shift; nothing for keys
    // that type no text (arrows, function keys, modifiers).
    static std::optional<char32_t> character(int virtualKey, bool shift);
    // The key-scan value (1 in the high byte for shift) of the key that types
    // `character`; nothing when no key of the layout types it.
    static std::optional<int> keyScan(char32_t character);
};

} // namespace quellmar
