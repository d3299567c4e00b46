#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quellmar {

// The Windows virtual-key codes that scripts hold, and the X key symbol each
// one stands for. Most punctuation keys (VK_OEM_1 to VK_OEM_8, VK_OEM_102)
// differ between layouts; they are given the symbol of their key on the US
// layout. VK_OEM_PLUS, _COMMA, _MINUS and _PERIOD are the keys of "+", ",",
// "-" and "." on any layout.
class VirtualKeys {
public:
    static constexpr int kShift = 0x10;
    static constexpr int kControl = 0x11;
    static constexpr int kAlt = 0x12;

    struct Entry {
        int virtualKey;
        std::uint32_t keysym;
    };

    static std::optional<std::uint32_t> keysym(int virtualKey);
    // The code of the key that gives `keysym`; a capital letter gives the
    // code of its letter key. Symbols only reached with shift have none.
    static std::optional<int> fromKeysym(std::uint32_t keysym);
    // Every known code with its symbol, in ascending code order.
    static std::span<const Entry> all();
    // A punctuation key whose character depends on the keyboard layout.
    static bool isLayoutDependent(int virtualKey);
    static bool isLetter(int virtualKey) { return virtualKey >= 0x41 && virtualKey <= 0x5A; }
    static bool isDigit(int virtualKey) { return virtualKey >= 0x30 && virtualKey <= 0x39; }
};

} // namespace quellmar
