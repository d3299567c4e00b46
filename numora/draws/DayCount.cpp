/*
 * Converts between day counts and calendar dates through std::chrono, with day 0 on 30 December
 * 1899. It also formats and parses the dotted and slashed date texts. parse and parseSlashed share
 * one parser that differs only in the separator.
 */
#include "numora/draws/DayCount.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace numora {

namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days(year{1899} / December / 30);

// Splits the text into day, month and year; the first two fields end at the separator, and the
// year runs to the end of the text.
std::optional<int> parseSeparated(std::string_view text, char separator) {
    int parts[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? text.find(separator, pos) : text.size();
        // An empty field, as in "6..2008", or a missing separator rejects the text.
        if (end == std::string_view::npos || end == pos)
            return std::nullopt;
        const std::string_view field = text.substr(pos, end - pos);
        const auto [ptr, error] =
            std::from_chars(field.data(), field.data() + field.size(), parts[i]);
        // Each field must be a number up to its last character, so "6.10.2008x" is rejected; a
        // minus sign parses and is then caught by the range check.
        if (error != std::errc() || ptr != field.data() + field.size())
            return std::nullopt;
        pos = end + 1;
    }
    // Checked before the calendar types see them: those keep a day in a byte
    // and a year in 16 bits, so 257 would become day 1 and 67562 the year 2026.
    const int dayOfMonth = parts[0], monthOfYear = parts[1], yearNumber = parts[2];
    if (dayOfMonth < 1 || dayOfMonth > 31 || monthOfYear < 1 || monthOfYear > 12 ||
        yearNumber < DayCount::kFirstYear || yearNumber > DayCount::kLastYear)
        return std::nullopt;
    const year_month_day date{year{yearNumber}, month{static_cast<unsigned>(monthOfYear)},
                              day{static_cast<unsigned>(dayOfMonth)}};
    // ok() rejects days the month lacks: "29.2.2021" fails and "29.2.2020" passes.
    if (!date.ok())
        return std::nullopt;
    // "6.10.2008" gives 39727 days after the epoch.
    return (sys_days(date) - kEpoch).count();
}

} // namespace

int DayCount::fromCivil(int y, int m, int d) {
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    return (sys_days(date) - kEpoch).count();
}

CivilDate DayCount::toCivil(int dayCount) {
    const year_month_day date{kEpoch + days{dayCount}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int DayCount::weekday(int dayCount) {
    return static_cast<int>(year_month_weekday{kEpoch + days{dayCount}}.weekday().c_encoding());
}

int DayCount::today() {
    const std::time_t now = std::time(nullptr);
    // std::tm counts years from 1900 and months from 0, hence the offsets.
    std::tm local{};
    localtime_r(&now, &local);
    return fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string DayCount::format(int dayCount) {
    const CivilDate date = toCivil(dayCount);
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

std::string DayCount::formatShort(int dayCount) {
    const CivilDate date = toCivil(dayCount);
    char text[16];
    // Only the last two digits of the year are shown: 2008 prints as "08".
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", date.day, date.month, date.year % 100);
    return text;
}

std::optional<int> DayCount::parse(std::string_view text) {
    return parseSeparated(text, '.');
}

std::optional<int> DayCount::parseSlashed(std::string_view text) {
    return parseSeparated(text, '/');
}

} // namespace numora
