/*
 * Helpers shared by the generator tests. Builders turn number lists into a ticket row or a draw
 * record, and day converts a civil date to a day count. A fixture gives each test its own
 * temporary folder and a session over it, whose draw file and calculation window the test sets.
 */
#pragma once

#include "numora/generator/RecentDraws.h"
#include "numora/shell/NumoraSession.h"
#include "numora/slip/TTippReihe.h"
#include "support/DrawFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace generatortest {

inline numora::TTippReihe reihe(std::initializer_list<int> numbers, int chance = 0) {
    numora::TTippReihe row;
    // Numbers fill Zahlen from index 0 in the given order; places not listed keep their default.
    std::size_t i = 0;
    for (int number : numbers)
        row.Zahlen[i++] = static_cast<std::uint8_t>(number);
    row.Chance = static_cast<std::uint8_t>(chance);
    return row;
}

inline numora::AktuelleZiehung ziehung(std::initializer_list<int> numbers, int chance = 0) {
    numora::AktuelleZiehung draw;
    // Werte is filled from index 1: the five numbers go to 1..5 and the chance number to 7.
    int k = 1;
    for (int number : numbers)
        draw.Werte[static_cast<std::size_t>(k++)] = number;
    draw.Werte[7] = chance;
    return draw;
}

inline int day(int year, int month, int d) {
    return numora::DayCount::fromCivil(year, month, d);
}

// A session over a draw file of the given draws.
class GeneratorTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    numora::NumoraSession session{folder.path()};

    void writeDraws(const std::vector<numora::TZiehung>& draws) {
        // Replaces the whole draw file with these draws.
        session.drawFile.rewrite(draws, numora::DrawFile::kEntryTemporary);
    }
    void setWindow(int startdatum, int enddatum) {
        // The window runs from Startdatum to the picker day as its end.
        session.Startdatum = startdatum;
        session.display.setPickerDay(enddatum);
    }
};

} // namespace generatortest
