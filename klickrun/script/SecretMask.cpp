#include "klickrun/script/SecretMask.h"

namespace klickrun {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string SecretMask::dots() const {
    std::string result;
    for (char c : secret_)
        if (!isContinuationByte(c))
            result += kDot;
    return result;
}

std::string SecretMask::hide(std::string_view text) const {
    return replace(text, dots());
}

std::string SecretMask::replace(std::string_view text, std::string_view replacement) const {
    if (secret_.empty())
        return std::string(text);
    std::string result;
    std::size_t copied = 0;
    for (std::size_t at = text.find(secret_); at != std::string_view::npos;
         at = text.find(secret_, copied)) {
        result.append(text.substr(copied, at - copied));
        result.append(replacement);
        copied = at + secret_.size();
    }
    result.append(text.substr(copied));
    return result;
}

} // namespace klickrun
