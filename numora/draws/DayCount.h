#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace numora {

// A calendar day.
struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CivilDate&) const = default;
};

// The draw file's date type: days since 30 December 1899 (day 1 is 31 December
// 1899). This is the only place that converts to and from calendar dates.
class DayCount {
public:
    // 6 October 2008: the earliest date the draw pickers accept.
    static constexpr int kEarliestSelectable = 39727;

    static int fromCivil(int year, int month, int day);
    static int fromCivil(const CivilDate& date) { return fromCivil(date.year, date.month, date.day); }
    static CivilDate toCivil(int dayCount);
    // 0 = Sunday .. 6 = Saturday.
    static int weekday(int dayCount);
    // The local calendar day of the machine's clock.
    static int today();

    // "dd.mm.yyyy"
    static std::string format(int dayCount);
    // "dd.mm.yy"
    static std::string formatShort(int dayCount);
    // Accepts "d.m.yyyy" with one or two digit day and month; nothing else.
    static std::optional<int> parse(std::string_view text);
    // "DD/MM/YYYY", the operator's history files.
    static std::optional<int> parseSlashed(std::string_view text);
};

} // namespace numora
