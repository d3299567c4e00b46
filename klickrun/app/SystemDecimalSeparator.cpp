/*
 * Takes the system locale's decimal point when it is one ASCII character, else '.'.
 */
#include "klickrun/app/SystemDecimalSeparator.h"

#include <QLocale>

namespace klickrun {

char systemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : '.';
}

} // namespace klickrun
