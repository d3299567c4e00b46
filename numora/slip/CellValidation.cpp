/*
 * Parses a cell's text into an int with std::from_chars after stripping leading blanks and one
 * plus sign. The canonical decimal text is returned when the value lies in an inclusive range, and
 * an empty string otherwise.
 */
#include "numora/slip/CellValidation.h"

#include <charconv>

namespace numora {

std::optional<int> CellValidation::parseInteger(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(first);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A trailing blank or a value beyond int's range fails here: "7 " and "99999999999" both give
    // nothing.
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string CellValidation::numberCell(std::string_view text) { return inRange(text, 1, 49); }

std::string CellValidation::chanceCell(std::string_view text) { return inRange(text, 1, 10); }

std::string CellValidation::inRange(std::string_view text, int lowest, int highest) {
    const std::optional<int> value = parseInteger(text);
    if (!value || *value < lowest || *value > highest)
        return {};
    // to_string drops leading zeros and the plus sign: " +07" becomes "7".
    return std::to_string(*value);
}

} // namespace numora
