#include "platform/input/XKeyboardLayout.h"

#include "platform/input/VirtualKeys.h"

#include <X11/keysym.h>
#include <array>
#include <utility>
#include <vector>

namespace quellmar {

namespace {

constexpr std::uint32_t kNoSymbol = 0;
constexpr std::uint32_t kUnicodeKeysymBase = 0x01000000;
constexpr std::uint32_t kEuroSign = 0x20AC;

// The PC keyboard's punctuation keys by position (evdev key code + 8), with
// the code Windows gives them on the US layout.
constexpr std::array<std::pair<int, int>, 12> kPunctuationPositions = {{
    {0xC0, 49}, // left of 1
    {0xBD, 20}, // right of 0
    {0xBB, 21},
    {0xDB, 34}, // right of P
    {0xDD, 35},
    {0xBA, 47}, // right of L
    {0xDE, 48},
    {0xDC, 51},
    {0xBC, 59}, // right of M
    {0xBE, 60},
    {0xBF, 61},
    {0xE2, 94}, // left of Z on 102-key keyboards
}};

bool isLowerLatin1(std::uint32_t keysym) {
    return (keysym >= XK_a && keysym <= XK_z) ||
           (keysym >= XK_agrave && keysym <= XK_thorn && keysym != XK_division);
}

// What the core protocol puts on the shifted level when a key lists only one symbol.
std::uint32_t shiftedOf(std::uint32_t keysym) {
    return isLowerLatin1(keysym) ? keysym - 0x20 : keysym;
}

std::vector<std::uint32_t> keysymsFor(char32_t character) {
    switch (character) {
    case U'\r':
        return {XK_Return};
    case U'\t':
        return {XK_Tab};
    case U'\b':
        return {XK_BackSpace};
    case U'\x1b':
        return {XK_Escape};
    default:
        break;
    }
    const std::uint32_t unicode = kUnicodeKeysymBase | character;
    const bool latin1 =
        (character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0xFF);
    if (latin1)
        return {character, unicode};
    if (character == kEuroSign)
        return {XK_EuroSign, unicode};
    if (character < 0x20 || (character >= 0x7F && character < 0xA0))
        return {};
    return {unicode};
}

} // namespace

XKeyboardLayout::XKeyboardLayout(KeyboardMapping mapping, int group)
    : mapping_(std::move(mapping)), group_(group == 1 ? 1 : 0) {
    if (mapping_.keysymsPerKeycode <= 0)
        return;
    assignByMeaning();
    assignPunctuationByPosition();
}

int XKeyboardLayout::lastKeycode() const {
    if (mapping_.keysymsPerKeycode <= 0)
        return mapping_.firstKeycode - 1;
    const auto rows = static_cast<int>(mapping_.keysyms.size()) / mapping_.keysymsPerKeycode;
    return mapping_.firstKeycode + rows - 1;
}

std::uint32_t XKeyboardLayout::rawSymbol(int keycode, int index) const {
    if (keycode < mapping_.firstKeycode || keycode > lastKeycode() ||
        index >= mapping_.keysymsPerKeycode)
        return kNoSymbol;
    const auto row = static_cast<std::size_t>(keycode - mapping_.firstKeycode);
    return mapping_.keysyms[row * mapping_.keysymsPerKeycode + index];
}

// The core protocol's rules: a second group without symbols repeats the
// first, a missing shifted symbol repeats the plain one (upper-cased).
std::uint32_t XKeyboardLayout::symbol(int keycode, int level) const {
    int group = group_;
    if (rawSymbol(keycode, 2 * group) == kNoSymbol &&
        rawSymbol(keycode, 2 * group + 1) == kNoSymbol)
        group = 0;
    const std::uint32_t plain = rawSymbol(keycode, 2 * group);
    if (level == 0)
        return plain;
    const std::uint32_t shifted = rawSymbol(keycode, 2 * group + 1);
    return shifted != kNoSymbol ? shifted : shiftedOf(plain);
}

bool XKeyboardLayout::rowHolds(int keycode, std::uint32_t keysym) const {
    for (int i = 0; i < mapping_.keysymsPerKeycode; ++i)
        if (rawSymbol(keycode, i) == keysym)
            return true;
    return false;
}

std::optional<int> XKeyboardLayout::findKeycode(int virtualKey, std::uint32_t keysym) const {
    const bool punctuation = VirtualKeys::isLayoutDependent(virtualKey);
    const std::uint32_t upper = shiftedOf(keysym);
    for (int k = mapping_.firstKeycode; k <= lastKeycode(); ++k) {
        if (symbol(k, 0) == keysym)
            return k;
        if (!punctuation && (symbol(k, 1) == keysym || symbol(k, 1) == upper))
            return k;
    }
    if (punctuation)
        return std::nullopt;
    // Keys such as the numpad digits sit on levels beyond shift.
    for (int k = mapping_.firstKeycode; k <= lastKeycode(); ++k)
        if (rowHolds(k, keysym))
            return k;
    return std::nullopt;
}

void XKeyboardLayout::assign(int virtualKey, int keycode) {
    keycodeOfKey_.emplace(virtualKey, keycode);
    keyOfKeycode_.emplace(keycode, virtualKey);
}

void XKeyboardLayout::assignByMeaning() {
    for (const VirtualKeys::Entry& entry : VirtualKeys::all())
        if (const std::optional<int> k = findKeycode(entry.virtualKey, entry.keysym))
            assign(entry.virtualKey, *k);
}

void XKeyboardLayout::assignPunctuationByPosition() {
    std::vector<int> leftoverKeys;
    std::vector<int> leftoverKeycodes;
    const auto unclaimed = [&](int keycode) {
        return !keyOfKeycode_.contains(keycode) && symbol(keycode, 0) != kNoSymbol;
    };
    for (const auto& [virtualKey, keycode] : kPunctuationPositions) {
        if (keycodeOfKey_.contains(virtualKey))
            continue;
        if (unclaimed(keycode))
            assign(virtualKey, keycode);
        else
            leftoverKeys.push_back(virtualKey);
    }
    for (const auto& [virtualKey, keycode] : kPunctuationPositions)
        if (unclaimed(keycode))
            leftoverKeycodes.push_back(keycode);
    for (std::size_t i = 0; i < leftoverKeys.size() && i < leftoverKeycodes.size(); ++i)
        assign(leftoverKeys[i], leftoverKeycodes[i]);
}

std::optional<int> XKeyboardLayout::keycode(int virtualKey) const {
    const auto found = keycodeOfKey_.find(virtualKey);
    if (found == keycodeOfKey_.end())
        return std::nullopt;
    return found->second;
}

std::optional<int> XKeyboardLayout::keyScan(char32_t character) const {
    const std::vector<std::uint32_t> wanted = keysymsFor(character);
    for (int level = 0; level < 2; ++level) {
        for (const auto& [keycode, virtualKey] : keyOfKeycode_) {
            const std::uint32_t typed = symbol(keycode, level);
            for (std::uint32_t keysym : wanted)
                if (typed == keysym)
                    return (level << 8) | virtualKey;
        }
    }
    return std::nullopt;
}

} // namespace quellmar
