#include "numora/shell/NumoraSession.h"

namespace numora {

NumoraSession::NumoraSession(std::filesystem::path programmordner)
    : Programmordner(std::move(programmordner)), drawFile(Programmordner), display(drawFile, messages) {}

int NumoraSession::Komplettcheck() {
    return check.Komplettcheck(slip, display.aktuelleZiehung(), AutoPruefung && display.hasCurrent());
}

} // namespace numora
