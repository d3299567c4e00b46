#include "platform/input/Utf8Character.h"

namespace quellmar {

namespace {

struct LeadByte {
    std::size_t length;
    char32_t bits;
    char32_t smallest;
};

std::optional<LeadByte> readLead(unsigned char lead) {
    if (lead < 0x80)
        return LeadByte{1, lead, 0};
    if ((lead & 0xE0) == 0xC0)
        return LeadByte{2, char32_t(lead & 0x1F), 0x80};
    if ((lead & 0xF0) == 0xE0)
        return LeadByte{3, char32_t(lead & 0x0F), 0x800};
    if ((lead & 0xF8) == 0xF0)
        return LeadByte{4, char32_t(lead & 0x07), 0x10000};
    return std::nullopt;
}

} // namespace

std::optional<char32_t> Utf8Character::first(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const std::optional<LeadByte> lead = readLead(static_cast<unsigned char>(text[0]));
    if (!lead || text.size() < lead->length)
        return std::nullopt;
    char32_t codePoint = lead->bits;
    for (std::size_t i = 1; i < lead->length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < lead->smallest || codePoint > 0x10FFFF || surrogate)
        return std::nullopt;
    return codePoint;
}

} // namespace quellmar
