#pragma once

#include <QDate>

namespace numora {

// The draw file's day count as a QDate for the date pickers, through the one
// module that converts calendar dates.
class DayCountDate {
public:
    static QDate toQDate(int dayCount);
    static int fromQDate(const QDate& date);
};

} // namespace numora
