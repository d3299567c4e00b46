#pragma once

#include <optional>
#include <string_view>

namespace quellmar {

// Reads single characters out of UTF-8 text.
class Utf8Character {
public:
    // The code point of the first character; nothing for empty text or a
    // malformed, overlong or surrogate sequence.
    static std::optional<char32_t> first(std::string_view text);
};

} // namespace quellmar
