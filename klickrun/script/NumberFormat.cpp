/*
 * Converts between doubles and text that uses a configurable decimal separator. parse rewrites the
 * input into the dot form std::from_chars accepts and then converts it. format writes whole values
 * below 1e15 as integers and other values with 15 significant digits, then rewrites the exponent
 * and the separator. The integer helpers are static and do not use the separator.
 */
#include "klickrun/script/NumberFormat.h"

#include "common/ConversionError.h"
#include "klickrun/script/ScriptText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace klickrun {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos;
}

// The number in the form std::from_chars reads, or nothing when `text` does
// not have the form sign, digits, separator and digits, exponent.
std::optional<std::string> toPlainForm(std::string_view text, char separator) {
    std::string plain;
    std::size_t pos = 0;
    // A leading '-' is kept and a '+' dropped; only one sign is read.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        plain += text[pos++] == '-' ? "-" : "";
    const std::size_t intStart = pos;
    pos = skipDigits(text, pos);
    plain += text.substr(intStart, pos - intStart);
    bool hasDigits = pos > intStart;
    if (pos < text.size() && text[pos] == separator) {
        const std::size_t fractionEnd = skipDigits(text, pos + 1);
        hasDigits = hasDigits || fractionEnd > pos + 1;
        plain += '.';
        plain += text.substr(pos + 1, fractionEnd - pos - 1);
        pos = fractionEnd;
    }
    // At least one digit must stand on one side of the separator, so with ',' both "5," and ",5"
    // pass, but "," alone or "" do not; "-1,5e3" becomes "-1.5e3".
    if (!hasDigits)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        std::string sign;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            sign = text[exponent++] == '-' ? "-" : "";
        const std::size_t exponentEnd = skipDigits(text, exponent);
        // An 'e' with no digits after it, as in "1e" or "1e+", rejects the whole text.
        if (exponentEnd == exponent)
            return std::nullopt;
        plain += 'e' + sign + std::string(text.substr(exponent, exponentEnd - exponent));
        pos = exponentEnd;
    }
    // Any character left over, such as a second separator or a thousands separator, means the text
    // is no number.
    if (pos != text.size())
        return std::nullopt;
    return plain;
}

// 1e+20 as the old program wrote it: 1E20.
std::string delphiExponent(std::string text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        sign = exponent[0] == '-' ? "-" : "";
        exponent.erase(0, 1);
    }
    // Leading zeros of the exponent go, but one digit always stays: "1.5e-07" becomes "1.5E-7",
    // and "+" is dropped, so "1e+20" becomes "1E20".
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text.substr(0, e) + "E" + sign + exponent;
}

} // namespace

std::string NumberFormat::format(double value) const {
    if (value == 0)
        return "0";
    // Whole values below 1e15 in magnitude print as plain integers, so 12.0 gives "12"; the bound
    // keeps the int64 cast in range.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return std::to_string(static_cast<std::int64_t>(value));
    char buffer[64];
    // General format with 15 significant digits drops trailing zeros: 12.5 gives "12.5", which
    // becomes "12,5" with a comma separator.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text = delphiExponent(std::string(buffer, result.ptr));
    for (char& c : text)
        if (c == '.')
            c = separator_;
    return text;
}

std::optional<double> NumberFormat::parse(std::string_view text) const {
    const std::optional<std::string> plain = toPlainForm(ScriptText::trim(text), separator_);
    if (!plain)
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    // An exponent beyond the double range, such as "1e999", makes from_chars report an error, so
    // nothing is returned.
    if (result.ec != std::errc() || result.ptr != plain->data() + plain->size())
        return std::nullopt;
    return value;
}

double NumberFormat::parseOrThrow(std::string_view text) const {
    const std::optional<double> value = parse(text);
    if (!value)
        throw quellmar::ConversionError(std::string(text), "number");
    return *value;
}

std::optional<int> NumberFormat::parseInt(std::string_view text) {
    // Only blanks are skipped, not tabs; trailing blanks fail because from_chars must consume the
    // whole rest.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    // "+-5" is refused here, since from_chars alone would read "-5" as a number.
    if (text.empty() || (plus && text.front() == '-'))
        return std::nullopt;
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside int, such as "99999999999", fails with out of range and gives nothing.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

int NumberFormat::parseIntOrThrow(std::string_view text) {
    const std::optional<int> value = parseInt(text);
    if (!value)
        throw quellmar::ConversionError(std::string(text));
    return *value;
}

} // namespace klickrun
