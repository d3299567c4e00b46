#include "platform/input/InputDevice.h"

#include "platform/input/Utf8Character.h"

namespace quellmar {

std::optional<int> InputDevice::keyScan(std::string_view utf8Character) const {
    const std::optional<char32_t> character = Utf8Character::first(utf8Character);
    if (!character)
        return std::nullopt;
    return keyScan(*character);
}

PointerState InputDevice::pointerState() const {
    return {cursorPosition(), false};
}

} // namespace quellmar
