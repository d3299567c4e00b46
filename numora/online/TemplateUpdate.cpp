/*
 * Holds the stateless steps of the template update. It builds the download address, reads the
 * server's Last-Modified date, decides whether a received body may replace the local file, and
 * writes it atomically. TemplateUpdateCheck::run calls them in that order, with the download
 * between address and shouldReplace.
 */
#include "numora/online/TemplateUpdate.h"

#include "common/AtomicFile.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace numora {

namespace {

bool startsWithHttps(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size())
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i])
            return false;
    return true;
}

// Only the exact case is matched: "Nov" gives 11, but "nov" gives nothing.
std::optional<unsigned> monthNumber(const char* name) {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (std::strcmp(name, kMonths[i]) == 0)
            return static_cast<unsigned>(i + 1);
    return std::nullopt;
}

} // namespace

std::optional<std::string> TemplateUpdate::address(const std::string& scriptsAddress,
                                                   const std::filesystem::path& localTemplate) {
    if (!startsWithHttps(scriptsAddress))
        return std::nullopt;
    std::string result = scriptsAddress;
    if (result.back() != '/')
        result += '/';
    return result + localTemplate.filename().string() + ".txt";
}

std::optional<TemplateUpdate::Time> TemplateUpdate::parseHttpDate(std::string_view text) {
    const std::string date(text);
    char weekday[4] = {};
    char month[4] = {};
    char zone[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0, length = 0;
    // Each %3s reads at most three characters into a four-byte buffer. %n records where parsing
    // stopped, so any text after the zone makes length differ from the size, and the date is
    // refused.
    if (std::sscanf(date.c_str(), "%3s, %d %3s %d %d:%d:%d %3s%n", weekday, &day, month, &year,
                    &hour, &minute, &second, zone, &length) != 8 ||
        static_cast<std::size_t>(length) != date.size() || std::strcmp(zone, "GMT") != 0)
        return std::nullopt;
    const std::optional<unsigned> monthValue = monthNumber(month);
    const std::chrono::year_month_day calendar{std::chrono::year(year),
                                               std::chrono::month(monthValue.value_or(0)),
                                               std::chrono::day(static_cast<unsigned>(day))};
    // A seconds value of 60 is let through for a leap second. "Sun, 06 Nov 1994 08:49:37 GMT"
    // gives 1994-11-06 plus 8 h 49 min 37 s.
    if (!monthValue || !calendar.ok() || hour > 23 || minute > 59 || second > 60 || hour < 0 ||
        minute < 0 || second < 0)
        return std::nullopt;
    return std::chrono::sys_days(calendar) + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second);
}

bool TemplateUpdate::shouldReplace(const std::filesystem::path& localTemplate, Time lastModified,
                                   std::size_t bodySize) {
    // The size is checked before the file system is touched: 0 bytes, or more than 1048576 bytes,
    // is refused.
    if (bodySize == 0 || bodySize > kLargestTemplate)
        return false;
    std::error_code error;
    // A template that is missing or not a regular file is never replaced, so no new file is
    // created here.
    if (!std::filesystem::is_regular_file(localTemplate, error))
        return false;
    const auto written = std::filesystem::last_write_time(localTemplate, error);
    if (error)
        return false;
    // The file time is converted to system_clock time for the comparison. Because the test is
    // strictly older, a local copy with the same time is kept.
    return std::chrono::file_clock::to_sys(written) < lastModified;
}

bool TemplateUpdate::replace(const std::filesystem::path& localTemplate, std::string_view body) {
    try {
        // Any exception from the atomic write becomes false.
        quellmar::AtomicFile::write(localTemplate, body);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace numora
