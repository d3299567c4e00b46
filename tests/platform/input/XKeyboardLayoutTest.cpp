/*
 * Tests XKeyboardLayout on hand-built KeyboardMapping tables instead of a live X server.
 * MappingBuilder lays out two symbols per key code starting at key code 8, commonKeys fills the
 * keys both layouts share, and usMapping and germanMapping add the digit and punctuation keys that
 * differ, with y and z swapped in the German one. The layout answers two questions: keyScan turns
 * a character into a script key code plus a shift bit, and keycode turns a script key code into
 * the X key code to press. The round-trip helper ties the two together over every printable symbol
 * of a mapping, and the second constructor argument picks the symbol group.
 */
#include "platform/input/XKeyboardLayout.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <set>

using quellmar::KeyboardMapping;
using quellmar::XKeyboardLayout;

namespace {

// A keyboard mapping of two symbols (plain, shifted) per key code.
class MappingBuilder {
public:
    // A later call for the same key code replaces the earlier one; a shifted symbol of 0 means the
    // key has none.
    MappingBuilder& key(int keycode, std::uint32_t plain, std::uint32_t shifted = 0) {
        keys_[keycode] = {plain, shifted};
        return *this;
    }
    // Assigns consecutive key codes from firstKeycode, plain symbols only.
    MappingBuilder& row(int firstKeycode, std::initializer_list<std::uint32_t> plains) {
        for (std::uint32_t plain : plains)
            key(firstKeycode++, plain);
        return *this;
    }
    KeyboardMapping build() const {
        KeyboardMapping mapping;
        mapping.firstKeycode = 8;
        mapping.keysymsPerKeycode = 2;
        // 248 key codes, 8 through 255, two symbols each; unassigned slots stay 0.
        mapping.keysyms.assign(2 * 248, 0);
        for (const auto& [keycode, symbols] : keys_) {
            // Key code 38 lands in slot 2*(38-8)=60 for plain and 61 for shifted.
            mapping.keysyms[2 * (keycode - 8)] = symbols.first;
            mapping.keysyms[2 * (keycode - 8) + 1] = symbols.second;
        }
        return mapping;
    }

private:
    std::map<int, std::pair<std::uint32_t, std::uint32_t>> keys_;
};

// The keys both layouts share (evdev key codes).
MappingBuilder commonKeys() {
    MappingBuilder b;
    b.key(9, XK_Escape).key(22, XK_BackSpace).key(23, XK_Tab).key(36, XK_Return);
    b.key(37, XK_Control_L).key(50, XK_Shift_L).key(62, XK_Shift_R).key(64, XK_Alt_L);
    // Key 87 is the keypad key whose plain symbol is End and whose shifted symbol is 1.
    b.key(65, XK_space).key(87, XK_KP_End, XK_KP_1).key(119, XK_Delete);
    b.key(113, XK_Left).key(67, XK_F1);
    b.row(24, {XK_q, XK_w, XK_e, XK_r, XK_t}).row(30, {XK_u, XK_i, XK_o, XK_p});
    b.row(38, {XK_a, XK_s, XK_d, XK_f, XK_g, XK_h, XK_j, XK_k, XK_l});
    b.row(53, {XK_x, XK_c, XK_v, XK_b, XK_n, XK_m});
    return b;
}

KeyboardMapping usMapping() {
    MappingBuilder b = commonKeys();
    const std::uint32_t digits[][2] = {
        {XK_1, XK_exclam},    {XK_2, XK_at},          {XK_3, XK_numbersign}, {XK_4, XK_dollar},
        {XK_5, XK_percent},   {XK_6, XK_asciicircum}, {XK_7, XK_ampersand},  {XK_8, XK_asterisk},
        {XK_9, XK_parenleft}, {XK_0, XK_parenright}};
    for (int i = 0; i < 10; ++i)
        b.key(10 + i, digits[i][0], digits[i][1]);
    b.key(29, XK_y).key(52, XK_z);
    b.key(20, XK_minus, XK_underscore).key(21, XK_equal, XK_plus);
    b.key(34, XK_bracketleft, XK_braceleft).key(35, XK_bracketright, XK_braceright);
    b.key(47, XK_semicolon, XK_colon).key(48, XK_apostrophe, XK_quotedbl);
    b.key(49, XK_grave, XK_asciitilde).key(51, XK_backslash, XK_bar);
    b.key(59, XK_comma, XK_less).key(60, XK_period, XK_greater).key(61, XK_slash, XK_question);
    return b.build();
}

KeyboardMapping germanMapping() {
    MappingBuilder b = commonKeys();
    const std::uint32_t digits[][2] = {
        {XK_1, XK_exclam},     {XK_2, XK_quotedbl},  {XK_3, XK_section}, {XK_4, XK_dollar},
        {XK_5, XK_percent},    {XK_6, XK_ampersand}, {XK_7, XK_slash},   {XK_8, XK_parenleft},
        {XK_9, XK_parenright}, {XK_0, XK_equal}};
    for (int i = 0; i < 10; ++i)
        b.key(10 + i, digits[i][0], digits[i][1]);
    // The German y/z swap: key 29 types z and key 52 types y, the reverse of usMapping.
    b.key(29, XK_z, XK_Z).key(52, XK_y, XK_Y);
    // The dead keys fall outside the printable range, so the round trip skips them.
    b.key(20, XK_ssharp, XK_question).key(21, XK_dead_acute, XK_dead_grave);
    b.key(34, XK_udiaeresis, XK_Udiaeresis).key(35, XK_plus, XK_asterisk);
    b.key(47, XK_odiaeresis, XK_Odiaeresis).key(48, XK_adiaeresis, XK_Adiaeresis);
    b.key(49, XK_dead_circumflex, XK_degree).key(51, XK_numbersign, XK_apostrophe);
    b.key(59, XK_comma, XK_semicolon).key(60, XK_period, XK_colon).key(61, XK_minus, XK_underscore);
    // Key 94 exists only in the German mapping.
    b.key(94, XK_less, XK_greater);
    return b.build();
}

// For every character a key of `mapping` types plainly or shifted, keyScan
// must name a code whose key types that character with that shift state.
void expectKeyScanLeadsBackToTheCharacter(const KeyboardMapping& mapping) {
    const XKeyboardLayout layout(mapping, 0);
    for (int keycode = 8; keycode < 256; ++keycode) {
        for (int level = 0; level < 2; ++level) {
            const std::uint32_t keysym = mapping.keysyms[2 * (keycode - 8) + level];
            // ASCII and Latin-1 printable symbols; dead keys, keypad and function symbols fall
            // outside and are skipped.
            const bool printable =
                (keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF);
            if (!printable)
                continue;
            const std::optional<int> scan = layout.keyScan(static_cast<char32_t>(keysym));
            ASSERT_TRUE(scan) << "keysym " << std::hex << keysym;
            // keyScan's low byte goes back through keycode, and its high byte picks the plain or
            // the shifted slot of that key.
            const std::optional<int> pressed = layout.keycode(*scan & 0xFF);
            ASSERT_TRUE(pressed) << "keysym " << std::hex << keysym;
            // For German '?', keyScan must name key 20 with the shift bit, so slot 2*(20-8)+1
            // holds question again.
            const std::uint32_t typed = mapping.keysyms[2 * (*pressed - 8) + (*scan >> 8)];
            EXPECT_EQ(typed, keysym) << "code " << std::hex << *scan;
        }
    }
}

} // namespace

TEST(XKeyboardLayout, usLayoutGivesTheWindowsKeyScanValues) {
    const XKeyboardLayout layout(usMapping(), 0);
    struct Case {
        char32_t character;
        std::optional<int> scan;
    };
    const Case cases[] = {
        {U'a', 0x41},  {U'A', 0x141}, {U'z', 0x5A},  {U'1', 0x31}, {U'!', 0x131},
        {U'@', 0x132}, {U';', 0xBA},  {U':', 0x1BA}, {U'-', 0xBD}, {U'_', 0x1BD},
        {U'~', 0x1C0}, {U'/', 0xBF},  {U'\'', 0xDE}, {U' ', 0x20}, {U'\r', 0x0D},
        {U'\t', 0x09}, {U'é', {}},    {U'€', {}},    {U'\n', {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.keyScan(c.character), c.scan) << int(c.character);
}

TEST(XKeyboardLayout, findsTheKeyCodeOfEachVirtualKey) {
    const XKeyboardLayout us(usMapping(), 0);
    const XKeyboardLayout german(germanMapping(), 0);
    struct Case {
        int virtualKey;
        std::optional<int> usKeycode;
        std::optional<int> germanKeycode;
    };
    const Case cases[] = {
        {0x0D, 36, 36}, {0x10, 50, 50},   {0xA1, 62, 62},   {0x11, 37, 37},   {0x12, 64, 64},
        {0x09, 23, 23}, {0x08, 22, 22},   {0x25, 113, 113}, {0x2E, 119, 119}, {0x70, 67, 67},
        {0x41, 38, 38}, {0x59, 29, 52},   {0x5A, 52, 29},   {0x31, 10, 10},   {0x61, 87, 87},
        {0xBA, 47, 47}, {0xBD, 20, 61},   {0xBC, 59, 59},   {0xBB, 21, 35},   {0xC0, 49, 49},
        {0x71, {}, {}}, {0x7FFF, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(us.keycode(c.virtualKey), c.usKeycode) << std::hex << c.virtualKey;
        EXPECT_EQ(german.keycode(c.virtualKey), c.germanKeycode) << std::hex << c.virtualKey;
    }
}

TEST(XKeyboardLayout, everyTypedCharacterLeadsBackToItsKey) {
    expectKeyScanLeadsBackToTheCharacter(usMapping());
    expectKeyScanLeadsBackToTheCharacter(germanMapping());
}

// The German punctuation keys that no US symbol names each get a code of
// their own, so no two codes press the same key.
TEST(XKeyboardLayout, germanPunctuationKeysGetDistinctCodes) {
    const XKeyboardLayout layout(germanMapping(), 0);
    std::set<int> keycodes;
    // Each of these must be typed without shift and land on a key that none of the others uses.
    for (char32_t c : {U'ß', U'ü', U'ö', U'ä', U'#', U'+', U'<', U'-', U',', U'.'}) {
        const std::optional<int> scan = layout.keyScan(c);
        ASSERT_TRUE(scan) << int(c);
        EXPECT_EQ(*scan >> 8, 0) << int(c);
        EXPECT_TRUE(keycodes.insert(*layout.keycode(*scan & 0xFF)).second) << int(c);
    }
    // Ü is ü's code with the shift bit added.
    EXPECT_EQ(layout.keyScan(U'Ü'), 0x100 | *layout.keyScan(U'ü'));
    EXPECT_EQ(layout.keyScan(U'z'), 0x5A);
    // ';' is shift plus comma in the German layout, so 0x1BC rather than the US 0xBA.
    EXPECT_EQ(layout.keyScan(U';'), 0x1BC);
    EXPECT_FALSE(layout.keyScan(U'@')); // AltGr level
}

TEST(XKeyboardLayout, secondGroupIsUsedWhenActiveAndFallsBackToTheFirst) {
    // Four symbols per key code: slots 0 and 1 are group 0, slots 2 and 3 group 1.
    KeyboardMapping mapping;
    mapping.firstKeycode = 8;
    mapping.keysymsPerKeycode = 4;
    mapping.keysyms.assign(4 * 248, 0);
    const auto set = [&](int keycode, std::initializer_list<std::uint32_t> symbols) {
        int i = 0;
        for (std::uint32_t s : symbols)
            mapping.keysyms[4 * (keycode - 8) + i++] = s;
    };
    set(38, {XK_a, XK_A, XK_adiaeresis, XK_Adiaeresis});
    set(52, {XK_z, XK_Z, XK_a, XK_A});
    set(36, {XK_Return});
    const XKeyboardLayout second(mapping, 1);
    // In group 1 key 52 types a, so 'a' resolves to key 52, while Return, set only in group 0,
    // still resolves to key 36.
    EXPECT_EQ(second.keyScan(U'A'), 0x100 | *second.keyScan(U'a'));
    EXPECT_EQ(second.keycode(*second.keyScan(U'a') & 0xFF), 52);
    EXPECT_EQ(second.keycode(0x0D), 36);
    const XKeyboardLayout first(mapping, 0);
    // Group 0 ignores the group-1 symbols: 'a' is key 38 and ä has no key.
    EXPECT_EQ(first.keyScan(U'a'), 0x41);
    EXPECT_EQ(first.keycode(0x41), 38);
    EXPECT_FALSE(first.keyScan(U'ä'));
}

TEST(XKeyboardLayout, emptyMappingKnowsNoKeys) {
    // An empty mapping has no keys, so every lookup answers nothing instead of failing.
    const XKeyboardLayout layout(KeyboardMapping{}, 0);
    EXPECT_FALSE(layout.keycode(0x41));
    EXPECT_FALSE(layout.keyScan(U'a'));
}

TEST(XKeyboardLayout, singleSymbolKeysTypeTheUpperCaseShifted) {
    // Keys with no shifted symbol type the upper case of their plain letter when shifted, so 'A'
    // is 0x141.
    const XKeyboardLayout layout(MappingBuilder().key(38, XK_a).key(48, XK_adiaeresis).build(), 0);
    EXPECT_EQ(layout.keyScan(U'A'), 0x141);
    EXPECT_EQ(layout.keyScan(U'Ä'), 0x100 | *layout.keyScan(U'ä'));
}
