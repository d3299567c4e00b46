#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <string>

namespace numora {

// Numora's number and date formats, the same on every machine: dates as
// 06.10.2008, a decimal comma and a full stop between thousands.
class ProcessFormats {
public:
    // For the date pickers; QDateEdit spells "mm" as "MM".
    static constexpr const char* kDateFormat = "dd.MM.yyyy";
    static constexpr const char* kTimeFormat = "hh:mm";

    // Makes the formats the process's default for every Qt conversion and
    // keeps the C library's number conversions, which the core may use,
    // away from the system's locale.
    static void apply();
    // The system's abbreviated weekday names, Sunday first, without the full
    // stop some locales add ("Mo." becomes "Mo"); German ones under "C".
    static std::array<std::string, 7> weekdayNames();
    // The same in the language of `code` ("fr", "en", ...); the system's for
    // an empty code.
    static std::array<std::string, 7> weekdayNames(const QString& code);
    // The locale whose number format the amounts of the language `code`
    // follow ("2.000.000,00" in German, "2,000,000.00" in English); German
    // for an empty code.
    static QLocale numberLocale(const QString& code);
};

} // namespace numora
