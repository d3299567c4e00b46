/*
 * Steps through the possible draw days and turns each one into a request address for the draw
 * server.
 */
#include "numora/draws/DrawCandidate.h"

#include "numora/draws/DayCount.h"

#include <cstdio>

namespace numora {

namespace {

constexpr int kWednesday = 3;
constexpr const char* kDrawPath = "/zahlen/numora.asp?Programm=Numora&Datum=";

} // namespace

int DrawCandidate::next(int day) {
    // Starting from a Monday this gives Wednesday, Thursday, Saturday and then Monday again;
    // weekday 3 is Wednesday.
    return DayCount::weekday(day) == kWednesday ? day + 1 : day + 2;
}

int DrawCandidate::first(int newestDay) {
    const bool pickerAccepts = newestDay >= DayCount::kEarliestSelectable;
    // An empty file gives next(39727), so the earliest selectable day itself is never requested.
    return next(pickerAccepts ? newestDay : DayCount::kEarliestSelectable);
}

std::string DrawCandidate::url(const std::string& serverAddress, int day) {
    std::string base = serverAddress;
    // A base typed with a closing slash must not double the path's slash.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    const CivilDate date = DayCount::toCivil(day);
    char datum[16];
    // 8 October 2008 gives "20081008".
    std::snprintf(datum, sizeof datum, "%04d%02d%02d", date.year, date.month, date.day);
    return base + kDrawPath + datum;
}

} // namespace numora
