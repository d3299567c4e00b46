/*
 * Holds the main window's state and bundles it into CalculationParts, from which the statistic
 * parts and the complete check are taken.
 */
#include "numora/shell/NumoraSession.h"

namespace numora {

// display is built from drawFile and messages, so both must stay declared before it.
NumoraSession::NumoraSession(std::filesystem::path programmordner)
    : Programmordner(std::move(programmordner)), drawFile(Programmordner),
      display(drawFile, messages) {}

int NumoraSession::Komplettcheck() {
    return calculationParts().Komplettcheck();
}

StatisticsParts NumoraSession::statisticsParts() {
    return calculationParts().statistics();
}

CalculationParts NumoraSession::calculationParts() {
    return {drawFile,        messages,   display,    slip,         check,
            chart,           parameters, Startdatum, AutoPruefung, BerechnungLaeuft,
            BerechnenCaption};
}

} // namespace numora
