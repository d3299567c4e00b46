/*
 * Derives two things from the calculation's shared references: the slip check against the current
 * draw, and the StatisticsParts subset handed to statistics.
 */
#include "numora/generator/CalculationParts.h"

namespace numora {

int CalculationParts::Komplettcheck() const {
    if (!display.hasCurrent()) {
        // This clears the hits and reports 0.
        check.clearHits(slip);
        return 0;
    }
    return check.Komplettcheck(slip, display.aktuelleZiehung(), AutoPruefung);
}

StatisticsParts CalculationParts::statistics() const {
    return {drawFile, messages, display, slip, check, chart, Startdatum, BerechnungLaeuft};
}

} // namespace numora
