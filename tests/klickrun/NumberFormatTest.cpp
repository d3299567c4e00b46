#include "klickrun/script/NumberFormat.h"

#include "common/ConversionError.h"

#include <gtest/gtest.h>

namespace klickrun {
namespace {

TEST(NumberFormat, WritesTheShortestFormWithTheLocalesSeparator) {
    const NumberFormat comma(',');
    EXPECT_EQ(comma.format(12), "12");
    EXPECT_EQ(comma.format(12.5), "12,5");
    EXPECT_EQ(comma.format(-0.25), "-0,25");
    EXPECT_EQ(comma.format(0.1 + 0.2), "0,3");
    EXPECT_EQ(comma.format(1234567.8), "1234567,8");
    EXPECT_EQ(comma.format(1e20), "1E20");
    EXPECT_EQ(NumberFormat('.').format(12.5), "12.5");
}

TEST(NumberFormat, ReadsOnlyTheLocalesSeparator) {
    const NumberFormat comma(',');
    EXPECT_EQ(comma.parse("12,5"), 12.5);
    EXPECT_EQ(comma.parse(" -3 "), -3);
    EXPECT_EQ(comma.parse(",5"), 0.5);
    EXPECT_EQ(comma.parse("1,5E3"), 1500);
    EXPECT_EQ(comma.parse("12.5"), std::nullopt);
    EXPECT_EQ(comma.parse("1.234,5"), std::nullopt);
    EXPECT_EQ(comma.parse(""), std::nullopt);
    EXPECT_EQ(comma.parse(","), std::nullopt);
    EXPECT_EQ(comma.parse("abc"), std::nullopt);
    EXPECT_EQ(comma.parse("inf"), std::nullopt);
    EXPECT_EQ(comma.parse("1e999"), std::nullopt);
    EXPECT_EQ(NumberFormat('.').parse("12.5"), 12.5);
    EXPECT_THROW(comma.parseOrThrow("abc"), quellmar::ConversionError);
}

TEST(NumberFormat, ReadsScriptIntegersWithLeadingBlanks) {
    EXPECT_EQ(NumberFormat::parseInt("  30"), 30);
    EXPECT_EQ(NumberFormat::parseInt("-5"), -5);
    EXPECT_EQ(NumberFormat::parseInt("30 "), std::nullopt);
    EXPECT_EQ(NumberFormat::parseInt("3x"), std::nullopt);
    EXPECT_EQ(NumberFormat::parseInt("+-3"), std::nullopt);
    EXPECT_EQ(NumberFormat::parseInt("99999999999"), std::nullopt);
}

} // namespace
} // namespace klickrun
