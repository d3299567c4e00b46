/*
 * Converts between the draw file's day count and QDate by passing the civil year, month and day
 * through DayCount in both directions.
 */
#include "numora/draws/ui/DayCountDate.h"

#include "numora/draws/DayCount.h"

namespace numora {

QDate DayCountDate::toQDate(int dayCount) {
    const CivilDate civil = DayCount::toCivil(dayCount);
    return QDate(civil.year, civil.month, civil.day);
}

int DayCountDate::fromQDate(const QDate& date) {
    return DayCount::fromCivil(date.year(), date.month(), date.day());
}

} // namespace numora
