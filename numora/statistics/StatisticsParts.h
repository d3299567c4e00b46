#pragma once

#include "numora/draws/DrawDisplay.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/PayoutTable.h"
#include "numora/slip/SlipCheck.h"
#include "numora/slip/TTippSchein.h"
#include "numora/statistics/ChartModel.h"
#include "numora/texts/MessageTable.h"

namespace numora {

// What a statistic works with: the draw file and the date window it counts
// in (Startdatum to the current draw's picker day), the current draw (the run
// statistics load each window draw into it), the slip with its check, the
// chart the bars are left in, and the texts of the axis titles.
struct StatisticsParts {
    const DrawFile& drawFile;
    const MessageTable& messages;
    DrawDisplay& display;
    const TTippSchein& slip;
    SlipCheck& check;
    ChartModel& chart;
    const int& Startdatum;
    // A running calculation keeps its own tab in front.
    const bool& BerechnungLaeuft;
    // Set, the number statistics count the second draws instead of the main
    // draws (the chance number has no second draw).
    const PayoutTable* secondDraws = nullptr;

    int Enddatum() const { return display.pickerDay(); }
};

} // namespace numora
