#include "numora/shell/NumoraSession.h"

namespace numora {

NumoraSession::NumoraSession(std::filesystem::path programmordner)
    : Programmordner(std::move(programmordner)), drawFile(Programmordner),
      display(drawFile, messages) {}

int NumoraSession::Komplettcheck() {
    // Without a current draw the marks of the draw checked last must go too.
    if (!display.hasCurrent()) {
        check.clearHits(slip);
        return 0;
    }
    return check.Komplettcheck(slip, display.aktuelleZiehung(), AutoPruefung);
}

} // namespace numora
