#include "numora/shell/ui/ProcessFormats.h"

#include <QLocale>
#include <clocale>

namespace numora {

void ProcessFormats::apply() {
    // German formats are exactly Numora's: "," for decimals, "." for thousands.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // QApplication took the system's locale for the C library; printf and
    // strtod must keep the full stop whatever that locale says.
    std::setlocale(LC_NUMERIC, "C");
}

std::array<std::string, 7> ProcessFormats::weekdayNames() {
    return weekdayNames(QString());
}

QLocale ProcessFormats::numberLocale(const QString& code) {
    if (code.isEmpty())
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale(code);
}

std::array<std::string, 7> ProcessFormats::weekdayNames(const QString& code) {
    std::array<std::string, 7> names;
    // A machine without a language of its own ("C") gets the German names
    // of the rest of the window, not English ones.
    const QLocale system = code.isEmpty() ? QLocale::system() : QLocale(code);
    const QLocale locale = system.language() == QLocale::C ? QLocale(QLocale::German) : system;
    for (int weekday = 0; weekday < 7; ++weekday) {
        QString name = locale.dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
        if (name.endsWith('.'))
            name.chop(1);
        names[static_cast<std::size_t>(weekday)] = name.toStdString();
    }
    return names;
}

} // namespace numora
