#include "numora/draws/DrawResponse.h"

#include "numora/draws/DrawCandidate.h"
#include "support/DrawFixture.h"

#include <gtest/gtest.h>

using numora::DayCount;
using numora::DrawCandidate;
using numora::DrawResponse;
using numora::TZiehung;

namespace {

const int kDay = DayCount::fromCivil(2008, 10, 8);

} // namespace

TEST(DrawResponseTest, ReadsBlanksAroundTheNumbersSortsThemAndKeepsTheDigits) {
    const auto parsed = DrawResponse::parseLine("17, 3,45 , 9,  28, 6,1234567", kDay);
    ASSERT_TRUE(parsed);
    TZiehung expected = testsupport::draw(2008, 10, 8, {3, 9, 17, 28, 45}, 6);
    expected.Ziffern = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(*parsed, expected);
}

TEST(DrawResponseTest, TheLastFieldNeedsSevenLeadingDigitsAndMustBeAnIntegerAsAWhole) {
    struct Case {
        const char* line;
        bool accepted;
    };
    for (const Case& c : {
             Case{"1,2,3,4,5,6,1234567\r", true},    // the CR of a CR LF body is a blank
             Case{"1,2,3,4,5,6,12345678 ", true},    // only the first seven digits are kept
             Case{"1,2,3,4,5,6,123456", false},      // too short
             Case{"1,2,3,4,5,6, 1234567", false},    // a blank is the first of the seven
             Case{"1,2,3,4,5,6,1234567x", false},    // the whole field is no integer
             Case{"1,2,3,4,5,6,1234567,8", false},   // a seventh comma belongs to the last field
             Case{"1,2,3,4,5,6,99999999999", false}, // beyond a 32-bit integer
             Case{"1,2,3,4,5,6", false},
             Case{"<html><body>Fehler</body></html>", false},
             Case{"", false},
         }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(DrawResponse::parseLine(c.line, kDay).has_value(), c.accepted);
    }
}

// A number that does not fit its place would be stored as another number.
TEST(DrawResponseTest, NumbersOutsideTheirRangeOrRepeatedMakeTheLineMalformed) {
    for (const char* line : {"0,2,3,4,5,6,1234567", "1,2,3,4,50,6,1234567", "1,2,3,4,5,0,1234567",
                             "1,2,3,4,5,11,1234567", "1,2,3,4,261,6,1234567", "1,,3,4,5,6,1234567",
                             "1,2,3,4,5,x,1234567", "-1,2,3,4,5,6,1234567", "7,7,8,9,10,1,1234567",
                             "1,2,3,4,1,6,1234567", "99999999999999999999,2,3,4,5,6,1234567"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(DrawResponse::parseLine(line, kDay));
    }
    EXPECT_TRUE(DrawResponse::parseLine("49,48,47,46,1,10,0000000", kDay));
}

TEST(DrawResponseTest, SplitsTheBodyAtEveryKindOfLineBreak) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(DrawResponse::lines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(DrawResponse::lines("a\r\n"), (Lines{"a"}));
    EXPECT_EQ(DrawResponse::lines("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_TRUE(DrawResponse::lines("").empty());
}

TEST(DrawCandidateTest, StepsFromWednesdayToThursdayAndOtherwiseTwoDays) {
    struct Case {
        int from, to; // days of October 2008
    };
    // 8 Wednesday, 9 Thursday, 11 Saturday, 13 Monday, 14 Tuesday, 12 Sunday.
    for (const Case& c :
         {Case{8, 9}, Case{9, 11}, Case{11, 13}, Case{13, 15}, Case{14, 16}, Case{12, 14}}) {
        EXPECT_EQ(DrawCandidate::next(DayCount::fromCivil(2008, 10, c.from)),
                  DayCount::fromCivil(2008, 10, c.to))
            << c.from;
    }
}

TEST(DrawCandidateTest, StartsAfterTheNewestDrawOrAfterTheEarliestSelectableDate) {
    const int wednesday8 = DayCount::fromCivil(2008, 10, 8);
    EXPECT_EQ(DrawCandidate::first(0), wednesday8);
    EXPECT_EQ(DrawCandidate::first(DayCount::fromCivil(2001, 1, 1)), wednesday8);
    EXPECT_EQ(DrawCandidate::first(DayCount::fromCivil(2024, 3, 2)),
              DayCount::fromCivil(2024, 3, 4));
}

TEST(DrawCandidateTest, TheRequestAddressEndsInTheFixedPathAndTheDate) {
    const int day = DayCount::fromCivil(2009, 1, 5);
    const std::string expected =
        "http://127.0.0.1:8080/zahlen/numora.asp?Programm=Numora&Datum=20090105";
    EXPECT_EQ(DrawCandidate::url("http://127.0.0.1:8080", day), expected);
    EXPECT_EQ(DrawCandidate::url("http://127.0.0.1:8080/", day), expected);
}
