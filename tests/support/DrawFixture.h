#pragma once

#include "numora/draws/DayCount.h"
#include "numora/draws/TZiehung.h"

#include <initializer_list>

namespace testsupport {

// A draw on the given calendar day with numbers and chance.
inline numora::TZiehung draw(int year, int month, int day, std::initializer_list<int> numbers, int chance) {
    numora::TZiehung record;
    record.Datum = numora::DayCount::fromCivil(year, month, day);
    std::size_t i = 0;
    for (int number : numbers)
        record.Zahlen[i++] = static_cast<std::uint8_t>(number);
    record.Chance = static_cast<std::uint8_t>(chance);
    return record;
}

} // namespace testsupport
