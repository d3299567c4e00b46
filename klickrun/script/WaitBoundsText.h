#pragma once

#include "klickrun/script/WaitBounds.h"

#include <string_view>

namespace klickrun {

// The three bounds of a WARTEGRENZE: line in seconds: settle, element, page.
// Decimals take a comma or a point. The fields are separated by ";" or by a
// comma and a blank ("2,5, 10, 120"); plain commas separate them when that
// gives three numbers ("2.5,10,120"), and six comma-separated digits groups
// read as three numbers with decimal commas ("2,5,10,0,120,0").
class WaitBoundsText {
public:
    // Throws ConversionError naming the text when it is not three numbers of
    // seconds from 0 to a day.
    static WaitBounds parse(std::string_view text, const WaitBounds& current);
};

} // namespace klickrun
