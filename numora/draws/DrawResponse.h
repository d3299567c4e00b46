#pragma once

#include "numora/draws/TZiehung.h"

#include <optional>
#include <string_view>
#include <vector>

namespace numora {

// The body the draw server sends for one date: a draw per line,
//   n1,n2,n3,n4,n5,chance,ddddddd
// with blanks allowed around the first six fields. The last field runs to the
// end of the line; its first seven characters are the seven digits, and the
// whole of it must be an integer.
class DrawResponse {
public:
    // The lines of `body`, split at CR LF, LF or CR; a final line break ends
    // the last line and opens none.
    static std::vector<std::string_view> lines(std::string_view body);
    // The draw of `line` on `day`, numbers ascending, reserved bytes 0; nothing
    // when the line does not have the form above, a value is out of range or
    // a number stands twice.
    static std::optional<TZiehung> parseLine(std::string_view line, int day);
};

} // namespace numora
