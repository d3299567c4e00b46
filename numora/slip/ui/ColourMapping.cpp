/*
 * Maps the slip's colour names to screen colours: the system colours come from the given palette,
 * and the fixed ones are pure RGB values.
 */
#include "numora/slip/ui/ColourMapping.h"

namespace numora {

QColor ColourMapping::toQColor(Colour colour, const QPalette& palette) {
    switch (colour) {
    case Colour::Window:
        return palette.color(QPalette::Base);
    case Colour::Red:
        return QColor(255, 0, 0);
    case Colour::Lime:
        return QColor(0, 255, 0);
    case Colour::Black:
        return QColor(0, 0, 0);
    case Colour::WindowText:
        return palette.color(QPalette::WindowText);
    case Colour::InfoBk:
        return palette.color(QPalette::ToolTipBase);
    case Colour::Yellow:
        return QColor(255, 255, 0);
    // Every other value, those not listed above, is drawn in dark green (0, 128, 0).
    default:
        return QColor(0, 128, 0);
    }
}

} // namespace numora
