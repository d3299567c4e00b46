/*
 * Parses a WARTEGRENZE: text into three bounds: fieldsOf picks the separator, seconds reads each
 * field with a comma or a point as decimal mark, and parse rejects anything but three valid
 * fields. quietInterval is kept from the current bounds.
 */
#include "klickrun/script/WaitBoundsText.h"

#include "common/ConversionError.h"
#include "klickrun/script/ScriptText.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace klickrun {

namespace {

constexpr double kLongestBoundSeconds = 86400.0;

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        // Each separator ends a field, so "a;;b" gives three fields with an empty middle one,
        // which seconds then rejects.
        const std::size_t end = text.find(separator, start);
        const std::string piece(text.substr(start, end - start));
        fields.emplace_back(ScriptText::trim(piece));
        if (end == std::string_view::npos)
            return fields;
        start = end + separator.size();
    }
}

std::optional<double> seconds(std::string text) {
    for (char& c : text)
        if (c == ',')
            c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must consume the whole field, so "10s" fails.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // The negated form rejects NaN too, which from_chars can read from "nan".
    if (!(value >= 0 && value <= kLongestBoundSeconds))
        return std::nullopt;
    return value;
}

std::vector<std::string> fieldsOf(std::string_view text) {
    if (text.find(';') != std::string_view::npos)
        return split(text, ";");
    if (text.find(", ") != std::string_view::npos)
        return split(text, ", ");
    std::vector<std::string> pieces = split(text, ",");
    // Six pieces are rejoined in pairs, so "2,5,10,0,120,0" gives "2,5", "10,0" and "120,0"; any
    // other count stays as split, as "2.5,10,120" does.
    if (pieces.size() != 6)
        return pieces;
    return {pieces[0] + "," + pieces[1], pieces[2] + "," + pieces[3], pieces[4] + "," + pieces[5]};
}

std::chrono::milliseconds toMs(double value) {
    // Values are never negative here, so adding 0.5 and truncating rounds to the nearest
    // millisecond: 0.0006 s gives 1 ms.
    return std::chrono::milliseconds(static_cast<long long>(value * 1000.0 + 0.5));
}

} // namespace

WaitBounds WaitBoundsText::parse(std::string_view text, const WaitBounds& current) {
    const std::vector<std::string> fields = fieldsOf(text);
    std::vector<double> values;
    for (const std::string& field : fields)
        if (const std::optional<double> value = seconds(field))
            values.push_back(*value);
    // Both counts are checked: there must be three fields, and every one of them must read as
    // valid seconds.
    if (fields.size() != 3 || values.size() != 3)
        throw quellmar::ConversionError(std::string(text), "three bounds in seconds");
    WaitBounds bounds = current;
    bounds.settle = toMs(values[0]);
    bounds.element = toMs(values[1]);
    bounds.pageLoad = toMs(values[2]);
    return bounds;
}

} // namespace klickrun
