/*
 * Splits the text behind the first colon into comma fields: each takeField call cuts one field off
 * the front of the shared view, and whatever is left becomes the last field.
 */
#include "klickrun/script/CommandFields.h"

namespace klickrun {

namespace {

// Without any colon the view is empty, so every field comes out empty.
std::string_view behindFirstColon(std::string_view line) {
    const std::size_t colon = line.find(':');
    return colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
}

std::string takeField(std::string_view& rest) {
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return {};
    std::string field(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
    return field;
}

} // namespace

// "FORM:f,n,a,b" gives "f", "n" and "a,b".
CommandFields CommandFields::splitThree(std::string_view line) {
    std::string_view rest = behindFirstColon(line);
    CommandFields fields;
    fields.first = takeField(rest);
    fields.second = takeField(rest);
    fields.third = std::string(rest);
    return fields;
}

CommandFields CommandFields::splitTwo(std::string_view line) {
    std::string_view rest = behindFirstColon(line);
    CommandFields fields;
    fields.first = takeField(rest);
    fields.second = std::string(rest);
    return fields;
}

} // namespace klickrun
