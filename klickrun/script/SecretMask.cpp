/*
 * Masks a secret by finding each non-overlapping occurrence from left to right and copying the
 * text between them, with the dots or a placeholder in between. The static forms drop empty
 * secrets, sort the rest by falling length and run one mask after another over the growing result.
 */
#include "klickrun/script/SecretMask.h"

#include <algorithm>

namespace klickrun {

namespace {

bool isContinuationByte(char c) {
    // UTF-8 continuation bytes (10xxxxxx) add no dot, so a two-byte "é" gives one dot.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void longestFirst(std::vector<std::string>& secrets) {
    std::erase(secrets, std::string());
    std::sort(secrets.begin(), secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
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
    // An empty secret would match at every position, so the text comes back unchanged.
    if (secret_.empty())
        return std::string(text);
    std::string result;
    std::size_t copied = 0;
    for (std::size_t at = text.find(secret_); at != std::string_view::npos;
         at = text.find(secret_, copied)) {
        result.append(text.substr(copied, at - copied));
        result.append(replacement);
        // The search resumes after the whole match, so "aa" in "aaa" is replaced once and the last
        // "a" stays.
        copied = at + secret_.size();
    }
    result.append(text.substr(copied));
    return result;
}

std::string SecretMask::hideEach(std::string_view text, std::vector<std::string> secrets) {
    longestFirst(secrets);
    std::string result(text);
    for (const std::string& secret : secrets)
        result = SecretMask(secret).hide(result);
    return result;
}

std::string SecretMask::replaceEach(std::string_view text, std::vector<std::string> secrets,
                                    std::string_view replacement) {
    longestFirst(secrets);
    std::string result(text);
    for (const std::string& secret : secrets)
        result = SecretMask(secret).replace(result, replacement);
    return result;
}

} // namespace klickrun
