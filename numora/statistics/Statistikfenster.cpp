#include "numora/statistics/Statistikfenster.h"

namespace numora {

bool Statistikfenster::contains(const TZiehung& draw) const {
    if (draw.Datum > enddatum_)
        return false;
    return start_ == Start::Inclusive ? draw.Datum >= startdatum_ : draw.Datum > startdatum_;
}

} // namespace numora
