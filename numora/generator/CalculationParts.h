#pragma once

#include "numora/slip/TBerechnungsParameter.h"
#include "numora/statistics/StatisticsParts.h"

#include <string>

namespace numora {

// What "Tipps berechnen" works with: everything a statistic does (the
// weighting and the chance choice run statistics), the parameters, the slip
// it fills, and the main window's flags it sets while it runs.
struct CalculationParts {
    const DrawFile& drawFile;
    const MessageTable& messages;
    DrawDisplay& display;
    TTippSchein& slip;
    SlipCheck& check;
    ChartModel& chart;
    TBerechnungsParameter& parameters;
    int& Startdatum;
    bool& AutoPruefung;
    bool& BerechnungLaeuft;
    // The caption of the "Tipps berechnen" control while no calculation runs.
    std::string& BerechnenCaption;

    int Enddatum() const { return display.pickerDay(); }
    // Komplettcheck of the slip against the current draw; without one, the
    // marks of the draw checked last are cleared.
    int Komplettcheck() const;
    StatisticsParts statistics() const;
};

} // namespace numora
