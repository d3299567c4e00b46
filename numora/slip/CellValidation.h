#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numora {

// The conversions of the slip's cells. A cell holds a number only in its
// canonical decimal form; anything else is emptied while the user types.
class CellValidation {
public:
    // An integer text: leading blanks, an optional sign, decimal digits.
    static std::optional<int> parseInteger(std::string_view text);
    // The change handler of a number cell: "07" becomes "7"; anything that is
    // not an integer from 1 to 49 becomes "".
    static std::string numberCell(std::string_view text);
    // The change handler of a chance or hidden cell: the same for 1..10.
    static std::string chanceCell(std::string_view text);

private:
    static std::string inRange(std::string_view text, int lowest, int highest);
};

} // namespace numora
