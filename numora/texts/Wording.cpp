/*
 * Supplies the process-wide default wording, which returns German texts unchanged, and fills
 * numbered placeholders into a text in one pass.
 */
#include "numora/texts/Wording.h"

#include <vector>

namespace numora {

const Wording& Wording::plain() {
    static const Wording german;
    return german;
}

std::string Wording::arg(std::string_view text, std::initializer_list<std::string> values) {
    const std::vector<std::string> given(values);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // Only %1 to %9 with a given value match; anything else is copied as it stands, so arg("%1
        // of %3", {"a", "b"}) gives "a of %3".
        if (text[i] == '%' && next >= '1' && next <= '9' && index < given.size()) {
            result += given[index];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace numora
