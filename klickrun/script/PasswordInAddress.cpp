/*
 * Tells whether an address carries a secret by comparing the lowercased secrets against several
 * decoded, lowercased readings of the address.
 */
#include "klickrun/script/PasswordInAddress.h"

#include "klickrun/script/ScriptText.h"

#include <algorithm>

namespace klickrun {

namespace {

// Enough for an address encoded again by each of a few redirects or scripts.
constexpr int kDecodings = 4;

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The readings of the address a receiving server may make, in lower case.
std::vector<std::string> readingsOf(std::string_view address) {
    std::vector<std::string> readings{ScriptText::lower(address)};
    std::string decoded(address);
    // Each round decodes once more and stops early when decoding changes nothing: "%2541" reads as
    // "%41" after round one and "A" after round two, and round three ends the loop.
    for (int round = 0; round < kDecodings; ++round) {
        std::string next = PasswordInAddress::percentDecoded(decoded);
        std::string formDecoded = next;
        std::replace(formDecoded.begin(), formDecoded.end(), '+', ' ');
        readings.push_back(ScriptText::lower(next));
        // The "+" form is kept beside the plain one, since a "+" may be a literal plus or a
        // form-encoded blank.
        readings.push_back(ScriptText::lower(formDecoded));
        if (next == decoded)
            break;
        decoded = std::move(next);
    }
    return readings;
}

} // namespace

std::string PasswordInAddress::percentDecoded(std::string_view address) {
    std::string decoded;
    for (std::size_t i = 0; i < address.size(); ++i) {
        // A "%" is decoded only when two characters follow it and both are hex digits; "%4" at the
        // end or "%zz" stays as written.
        const int high =
            i + 2 < address.size() && address[i] == '%' ? hexValue(address[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(address[i + 2]) : -1;
        if (low < 0) {
            decoded += address[i];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

bool PasswordInAddress::holds(std::string_view address, const std::vector<std::string>& secrets) {
    const std::vector<std::string> readings = readingsOf(address);
    for (const std::string& secret : secrets) {
        // An empty secret is skipped, since it would be found in every address.
        if (secret.empty())
            continue;
        const std::string wanted = ScriptText::lower(secret);
        for (const std::string& reading : readings)
            if (reading.find(wanted) != std::string::npos)
                return true;
    }
    return false;
}

} // namespace klickrun
