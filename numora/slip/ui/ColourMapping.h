#pragma once

#include "numora/slip/Colour.h"

#include <QColor>
#include <QPalette>

namespace numora {

// The slip's colours on screen: the system colours come from the palette, the
// fixed ones are the classic pure colours the hits were always shown in.
class ColourMapping {
public:
    static QColor toQColor(Colour colour, const QPalette& palette);
};

} // namespace numora
