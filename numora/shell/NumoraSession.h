#pragma once

#include "numora/draws/DayCount.h"
#include "numora/draws/DrawDisplay.h"
#include "numora/draws/DrawFile.h"
#include "numora/generator/CalculationParts.h"
#include "numora/slip/SlipCheck.h"
#include "numora/slip/TBerechnungsParameter.h"
#include "numora/slip/TTippSchein.h"
#include "numora/statistics/ChartModel.h"
#include "numora/statistics/StatisticsParts.h"
#include "numora/texts/MessageTable.h"

#include <filesystem>
#include <string>

namespace numora {

// Everything the main window keeps as state, without widgets: the draw file,
// the message table, the current draw, the slip, the parameters, the check's
// results and the window's flags. The widgets show this state and the handlers
// act on it.
class NumoraSession {
public:
    explicit NumoraSession(std::filesystem::path programmordner);
    NumoraSession(const NumoraSession&) = delete;
    NumoraSession& operator=(const NumoraSession&) = delete;

    // The folder that holds "Numora.dat" and every other file of the program.
    const std::filesystem::path Programmordner;
    const DrawFile drawFile;
    MessageTable messages;
    // The current draw (AktuelleZiehung, AktuellerIndex) and DateTimePicker1.
    DrawDisplay display;
    TTippSchein slip;
    TBerechnungsParameter parameters;
    // Zettelcheck, Komplettcheck and their results.
    SlipCheck check;
    // Chart1 with its series Series2: what the last statistic left.
    ChartModel chart;

    bool AutoPruefung = false;
    bool BerechnungLaeuft = false;
    std::string BerechnenCaption;
    // Startdatum: the date of DateTimePicker2; Enddatum is display.pickerDay().
    int Startdatum = DayCount::kEarliestSelectable;

    int Enddatum() const { return display.pickerDay(); }
    // Komplettcheck of the slip against the current draw.
    int Komplettcheck();

    // The parts a statistic, a calculation or an analysis works with.
    StatisticsParts statisticsParts();
    CalculationParts calculationParts();
};

} // namespace numora
