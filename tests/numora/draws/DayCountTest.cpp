#include "numora/draws/DayCount.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using numora::DayCount;

TEST(DayCount, ConvertsCalendarDates) {
    struct Case {
        int year, month, day, count, weekday;
    };
    const Case cases[] = {
        {1899, 12, 30, 0, 6},    {1899, 12, 31, 1, 0},    {2008, 10, 6, 39727, 1},
        {2000, 2, 29, 36585, 2}, {2026, 8, 19, 46253, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayCount::fromCivil(c.year, c.month, c.day), c.count);
        EXPECT_EQ(DayCount::toCivil(c.count), (numora::CivilDate{c.year, c.month, c.day}));
        EXPECT_EQ(DayCount::weekday(c.count), c.weekday) << c.count;
    }
}

TEST(DayCount, FormatsAndParses) {
    EXPECT_EQ(DayCount::format(39727), "06.10.2008");
    EXPECT_EQ(DayCount::formatShort(39727), "06.10.08");
    EXPECT_EQ(DayCount::parse("06.10.2008"), 39727);
    EXPECT_EQ(DayCount::parse("6.10.2008"), 39727);
    EXPECT_EQ(DayCount::parseSlashed("06/10/2008"), 39727);
    for (const char* bad :
         {"", "06.10", "31.02.2020", "00.10.2008", "6.10.2008x", "a.b.c", "06/10/2008"})
        EXPECT_FALSE(DayCount::parse(bad)) << bad;
}

TEST(DayCount, ValuesBeyondTheCalendarAreRefusedNotWrapped) {
    // A day kept in a byte or a year in 16 bits would turn these into real dates.
    for (const char* bad : {"257.08.2026", "01.269.2026", "01.08.67562", "01.08.-1", "01.08.10000",
                            "01.08.1899", "4294967297.08.2026"}) {
        EXPECT_FALSE(DayCount::parse(bad)) << bad;
        std::string slashed = bad;
        std::replace(slashed.begin(), slashed.end(), '.', '/');
        EXPECT_FALSE(DayCount::parseSlashed(slashed)) << slashed;
    }
    EXPECT_EQ(DayCount::parse("31.12.9999"), DayCount::kLastDay);
    EXPECT_EQ(DayCount::parse("01.01.1900"), 2);
}
