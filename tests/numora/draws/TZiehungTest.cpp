/*
 * Checks that a draw record serialises to a fixed 32-byte layout and back. The layout is an 8-byte
 * date, five numbers, three single bytes, seven digits and nine Frei23 bytes. It also checks that
 * sorting touches only the five numbers.
 */
#include "support/DrawFixture.h"
#include "numora/draws/TZiehung.h"

#include <gtest/gtest.h>

using numora::TZiehung;

TEST(TZiehung, RecordOfSixthOctober2008HasTheFileLayout) {
    TZiehung record = testsupport::draw(2008, 10, 6, {3, 17, 22, 41, 48}, 7);
    record.Ziffern = {1, 2, 3, 4, 5, 6, 7};
    record.Frei23 = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    const TZiehung::Bytes bytes = record.serialise();
    const TZiehung::Bytes expected = {0x00, 0x00, 0x00, 0x00, 0xE0, 0x65, 0xE3, 0x40, // 39727.0
                                      0x03, 0x11, 0x16, 0x29, 0x30,                   // numbers
                                      0x00, 0x07, 0x00,                               // Frei13, chance, Frei15
                                      1,    2,    3,    4,    5,    6,    7,          // digits
                                      9,    8,    7,    6,    5,    4,    3,    2,    1};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(record.Datum, 39727.0);
    // Round trip: the parsed bytes must compare equal to the whole record, digits and Frei23
    // included.
    EXPECT_EQ(TZiehung::deserialise(bytes.data()), record);
}

TEST(TZiehung, SortsOnlyTheFiveNumbers) {
    TZiehung record = testsupport::draw(2008, 10, 6, {40, 2, 33, 7, 19}, 3);
    record.Frei13 = 60;
    record.sortNumbers();
    EXPECT_EQ(record.Zahlen, (std::array<std::uint8_t, 5>{2, 7, 19, 33, 40}));
    EXPECT_EQ(record.Frei13, 60);
    EXPECT_EQ(record.Chance, 3);
    // 2 + 7 + 19 + 33 + 40 = 101, so the sum covers the five numbers only, not Frei13's 60 or the
    // chance 3.
    EXPECT_EQ(record.crossSum(), 101);
}
