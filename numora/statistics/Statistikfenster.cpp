/*
 * Decides which draws lie in a statistic's date window and, for second-draw counting, builds a
 * draw carrying its second draw's numbers.
 */
#include "numora/statistics/Statistikfenster.h"

namespace numora {

bool Statistikfenster::contains(const TZiehung& draw) const {
    if (draw.Datum > enddatum_)
        return false;
    // On Startdatum itself, only Inclusive counts the draw.
    return start_ == Start::Inclusive ? draw.Datum >= startdatum_ : draw.Datum > startdatum_;
}

std::optional<TZiehung> Statistikfenster::secondDrawOf(const TZiehung& draw) const {
    const DrawPayouts* payouts = secondDraws_->find(draw.day());
    if (!payouts || !payouts->second)
        return std::nullopt;
    TZiehung second = draw;
    second.Zahlen = payouts->second->numbers;
    return second;
}

} // namespace numora
