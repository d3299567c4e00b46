#pragma once

#include <array>
#include <functional>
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
    // The years a date text may name; the draw file's day count covers them.
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 9999;
    // 31 December 9999, the last day a stored draw may carry.
    static constexpr int kLastDay = 2958465;

    static int fromCivil(int year, int month, int day);
    static int fromCivil(const CivilDate& date) {
        return fromCivil(date.year, date.month, date.day);
    }
    static CivilDate toCivil(int dayCount);
    // 0 = Sunday .. 6 = Saturday.
    static int weekday(int dayCount);
    // The local calendar day of the machine's clock.
    static int today();
    // Where a window takes "today" from: the machine's clock in the program,
    // a fixed day in its tests.
    using Today = std::function<int()>;

    // "dd.mm.yyyy"
    static std::string format(int dayCount);
    // "dd.mm.yy"
    static std::string formatShort(int dayCount);
    // Accepts "d.m.yyyy" with one or two digit day and month, a real calendar
    // day of the years kFirstYear..kLastYear; nothing else.
    static std::optional<int> parse(std::string_view text);
    // "DD/MM/YYYY", the operator's history files.
    static std::optional<int> parseSlashed(std::string_view text);
};

} // namespace numora
