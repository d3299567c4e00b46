/*
 * Splits the server's response body into lines and parses each line into a draw field by field,
 * refusing the line as soon as one field fails.
 */
#include "numora/draws/DrawResponse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace numora {

namespace {

constexpr std::size_t kNumberFields = 6;
constexpr std::size_t kDigits = 7;
constexpr int kHighestNumber = 49;
constexpr int kHighestChance = 10;

std::string_view trimmed(std::string_view text) {
    // Every byte up to and including the space is stripped from both ends, so tabs and control
    // characters go too.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> integer(std::string_view field) {
    const std::string_view text = trimmed(field);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed field must be consumed: "12x", an empty field or a value beyond 32 bits
    // gives nothing, and from_chars also refuses a leading "+".
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A value that does not fit its byte would be stored as another number, so
// such a line counts as malformed.
std::optional<std::uint8_t> inRange(std::optional<std::int32_t> value, int highest) {
    if (!value || *value < 1 || *value > highest)
        return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

std::optional<std::array<std::uint8_t, kDigits>> digits(std::string_view field) {
    std::array<std::uint8_t, kDigits> result{};
    // The seven digits are read from the field as it stands, so a blank before them refuses the
    // line, while blanks after them pass the integer check.
    if (field.size() < kDigits || !integer(field))
        return std::nullopt;
    for (std::size_t i = 0; i < kDigits; ++i) {
        if (field[i] < '0' || field[i] > '9')
            return std::nullopt;
        result[i] = static_cast<std::uint8_t>(field[i] - '0');
    }
    return result;
}

} // namespace

std::vector<std::string_view> DrawResponse::lines(std::string_view body) {
    std::vector<std::string_view> result;
    while (!body.empty()) {
        const std::size_t end = body.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            result.push_back(body);
            break;
        }
        result.push_back(body.substr(0, end));
        // A CR followed directly by LF counts as one break: "a\r\nb\n" gives "a" and "b", and
        // "a\n\nb" gives "a", an empty line and "b".
        const bool crLf = body[end] == '\r' && end + 1 < body.size() && body[end + 1] == '\n';
        body.remove_prefix(end + (crLf ? 2 : 1));
    }
    return result;
}

std::optional<TZiehung> DrawResponse::parseLine(std::string_view line, int day) {
    TZiehung draw;
    draw.Datum = day;
    for (std::size_t field = 0; field < kNumberFields; ++field) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return std::nullopt;
        // The sixth comma-terminated field is the chance, 1 to 10; the five before it go to Zahlen
        // in order and must be 1 to 49.
        const bool isChance = field == kNumberFields - 1;
        const auto value =
            inRange(integer(line.substr(0, comma)), isChance ? kHighestChance : kHighestNumber);
        if (!value)
            return std::nullopt;
        (isChance ? draw.Chance : draw.Zahlen[field]) = *value;
        line.remove_prefix(comma + 1);
    }
    const auto ziffern = digits(line);
    if (!ziffern)
        return std::nullopt;
    draw.Ziffern = *ziffern;
    // Sorting puts equal numbers side by side, so adjacent_find finds any duplicate;
    // "3,17,8,41,17,4,1234567" sorts to 3,8,17,17,41 and is refused.
    draw.sortNumbers();
    // Five numbers of one draw are five different numbers.
    if (std::adjacent_find(draw.Zahlen.begin(), draw.Zahlen.end()) != draw.Zahlen.end())
        return std::nullopt;
    return draw;
}

} // namespace numora
