/*
 * Checks the fixed key tables: VirtualKeys, which maps script key codes to X key symbols and back,
 * UsKeyboardLayout, which pairs each character with a keyScan value and each key with the
 * character it types, and Utf8Character::first. A keyScan value carries the key in its low byte
 * and the modifiers in its high byte, so 'a' is 0x41, 'A' 0x141 and ':' 0x1BA. Each table test
 * loops over cases and streams the failing code in hex.
 */
#include "platform/input/UsKeyboardLayout.h"
#include "platform/input/Utf8Character.h"
#include "platform/input/VirtualKeys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <set>

using quellmar::UsKeyboardLayout;
using quellmar::Utf8Character;
using quellmar::VirtualKeys;

TEST(VirtualKeys, mapsScriptKeyCodesToXKeySymbols) {
    struct Case {
        int virtualKey;
        std::uint32_t keysym;
    };
    // Covers the ends of each run of codes, such as 0x30 and 0x39 for the digits and 0x70 to 0x87
    // for F1 to F24.
    const Case cases[] = {
        {0x08, XK_BackSpace},
        {0x09, XK_Tab},
        {0x0D, XK_Return},
        {0x10, XK_Shift_L},
        {0x11, XK_Control_L},
        {0x12, XK_Alt_L},
        {0x1B, XK_Escape},
        {0x20, XK_space},
        {0x21, XK_Prior},
        {0x22, XK_Next},
        {0x23, XK_End},
        {0x24, XK_Home},
        {0x25, XK_Left},
        {0x26, XK_Up},
        {0x27, XK_Right},
        {0x28, XK_Down},
        {0x2D, XK_Insert},
        {0x2E, XK_Delete},
        {0x30, XK_0},
        {0x39, XK_9},
        {0x41, XK_a},
        {0x5A, XK_z},
        {0x60, XK_KP_0},
        {0x69, XK_KP_9},
        {0x6A, XK_KP_Multiply},
        {0x6F, XK_KP_Divide},
        {0x70, XK_F1},
        {0x7B, XK_F12},
        {0x87, XK_F24},
        {0xA1, XK_Shift_R},
        {0xA5, XK_Alt_R},
        {0xBA, XK_semicolon},
        {0xBB, XK_plus},
        {0xBC, XK_comma},
        {0xBD, XK_minus},
        {0xBE, XK_period},
        {0xBF, XK_slash},
        {0xC0, XK_grave},
        {0xDB, XK_bracketleft},
        {0xDC, XK_backslash},
        {0xDD, XK_bracketright},
        {0xDE, XK_apostrophe},
        {0xE2, XK_less},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeys::keysym(c.virtualKey), c.keysym) << std::hex << c.virtualKey;
}

TEST(VirtualKeys, unknownCodesHaveNoSymbol) {
    // Codes inside gaps of the table, negative ones and ones beyond a byte must all have no
    // symbol.
    for (int code : {-1, 0x00, 0x01, 0x07, 0x3A, 0x40, 0x5E, 0x88, 0xE3, 0xFF, 0x141, 0x10000})
        EXPECT_FALSE(VirtualKeys::keysym(code)) << std::hex << code;
}

// Strictly increasing codes already exclude duplicates; the set checks that a second way.
TEST(VirtualKeys, tableIsSortedWithoutDuplicateCodes) {
    std::set<int> seen;
    int previous = -1;
    for (const VirtualKeys::Entry& entry : VirtualKeys::all()) {
        EXPECT_GT(entry.virtualKey, previous);
        previous = entry.virtualKey;
        EXPECT_TRUE(seen.insert(entry.virtualKey).second);
    }
}

// A key message from the X server names the key by its symbol; a recorded
// key line needs the script's code of that key.
TEST(VirtualKeys, keySymbolsGiveTheCodeOfTheirKey) {
    struct Case {
        std::uint32_t keysym;
        std::optional<int> virtualKey;
    };
    // Upper and lower case, left and right modifiers and keypad Enter fold onto one code; symbols
    // with no key of their own, such as exclam, have none.
    const Case cases[] = {
        {XK_a, 0x41},
        {XK_A, 0x41},
        {XK_z, 0x5A},
        {XK_0, 0x30},
        {XK_9, 0x39},
        {XK_Return, 0x0D},
        {XK_KP_Enter, 0x0D},
        {XK_Shift_L, 0x10},
        {XK_Shift_R, 0x10},
        {XK_Control_R, 0x11},
        {XK_Alt_R, 0x12},
        {XK_space, 0x20},
        {XK_F1, 0x70},
        {XK_KP_5, 0x65},
        {XK_comma, 0xBC},
        {XK_semicolon, 0xBA},
        {XK_exclam, std::nullopt},
        {XK_adiaeresis, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeys::fromKeysym(c.keysym), c.virtualKey) << std::hex << c.keysym;
}

// Every character the US layout types comes back from the key that keyScan names.
TEST(UsKeyboardLayout, keyScanAndCharacterAgreeForPrintableAscii) {
    for (char32_t c = 0x20; c <= 0x7E; ++c) {
        const std::optional<int> scan = UsKeyboardLayout::keyScan(c);
        ASSERT_TRUE(scan) << int(c);
        // A high byte of 1 means shift; only the low byte is passed on as the key.
        const bool shift = (*scan >> 8) == 1;
        EXPECT_EQ(UsKeyboardLayout::character(*scan & 0xFF, shift), c) << int(c);
    }
}

TEST(UsKeyboardLayout, keyScanValues) {
    struct Case {
        char32_t character;
        std::optional<int> scan;
    };
    // Accented letters, the euro sign, newline and a character beyond 0xFFFF have no key on this
    // layout.
    const Case cases[] = {
        {U'a', 0x41},  {U'A', 0x141}, {U'1', 0x31}, {U'!', 0x131},           {U';', 0xBA},
        {U':', 0x1BA}, {U'~', 0x1C0}, {U' ', 0x20}, {U'\r', 0x0D},           {U'\t', 0x09},
        {U'é', {}},    {U'€', {}},    {U'\n', {}},  {char32_t(0x1F600), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsKeyboardLayout::keyScan(c.character), c.scan) << int(c.character);
}

TEST(UsKeyboardLayout, numpadTypesDigitsAndNamedKeysTypeNothing) {
    // Numpad keys type their character: 0x61 gives '1' and 0x6B gives '+'.
    EXPECT_EQ(UsKeyboardLayout::character(0x61, false), U'1');
    EXPECT_EQ(UsKeyboardLayout::character(0x6B, false), U'+');
    // Modifiers, arrows, Delete, F1 and Home type no character.
    for (int key : {0x10, 0x11, 0x25, 0x2E, 0x70, 0x24})
        EXPECT_FALSE(UsKeyboardLayout::character(key, false)) << std::hex << key;
}

TEST(Utf8Character, readsTheFirstCharacterOnly) {
    struct Case {
        std::string_view text;
        std::optional<char32_t> first;
    };
    // Only the leading character is decoded; an empty text and malformed leading bytes, whether
    // truncated, overlong, a surrogate, a bad continuation or a five-byte form, give nothing.
    const Case cases[] = {
        {"a", U'a'},
        {"ab", U'a'},
        {"\xC3\xA9t\xC3\xA9", 0xE9},
        {"\xE2\x82\xAC", 0x20AC},
        {"\xF0\x9F\x98\x80", 0x1F600},
        {"", {}},
        {"\xC3", {}},         // cut off
        {"\xC0\xAF", {}},     // overlong "/"
        {"\xED\xA0\x80", {}}, // surrogate
        {"\xE2\x28\xA1", {}}, // bad continuation
        {"\xF8\x88\x80\x80\x80", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8Character::first(c.text), c.first) << c.text;
}
