#pragma once

#include <string>
#include <string_view>

namespace klickrun {

// The comma-separated fields of EXECFUNC:, INDEX:, FORM:, INPUTBOX_xx: and
// EINGABE:, behind the first colon of the line. The last field is the rest of
// the line, commas included. A missing comma leaves its field empty and the
// rest unchanged, so "EINGABE:256" has the fields "", "" and "256".
struct CommandFields {
    std::string first;
    std::string second;
    std::string third;

    static CommandFields splitThree(std::string_view line);
    // EXECFUNC: code and the rest.
    static CommandFields splitTwo(std::string_view line);
};

} // namespace klickrun
