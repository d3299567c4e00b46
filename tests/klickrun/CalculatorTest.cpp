/*
 * Tests for Calculator. Ausrechnen returns the result as a string and reports a bad expression as
 * a quellmar::ConversionError whose message contains the expression. evaluate reports the same
 * cases as a CalculationError that says why.
 */
#include "klickrun/script/Calculator.h"

#include "klickrun/script/CalculationError.h"

#include <gtest/gtest.h>

namespace klickrun {
namespace {

struct Case {
    const char* expression;
    const char* result;
};

class AusrechnenValues : public ::testing::TestWithParam<Case> {};

TEST_P(AusrechnenValues, EvaluatesLeftToRightWithoutPrecedence) {
    EXPECT_EQ(Calculator::Ausrechnen(GetParam().expression), GetParam().result);
}

// Operators apply strictly left to right: 2+3*4 is (2+3)*4 = 20. Division truncates toward zero,
// so -7/2 gives -3. Sums wrap in 32 bits: 2147483647+1 gives -2147483648, and 65536*65536 = 2^32
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Expressions, AusrechnenValues,
    ::testing::Values(Case{"2+3*4", "20"}, Case{"7?3", "1"}, Case{"7/2", "3"}, Case{"-7/2", "-3"},
                      Case{"-7?3", "-1"}, Case{"100", "100"}, Case{" 12+ 3", "15"},
                      Case{"10-20", "-10"}, Case{"1+2+3+4+5+6+7+8+9+10+11", "66"},
                      // 32-bit arithmetic wraps instead of failing
                      Case{"2147483647+1", "-2147483648"}, Case{"65536*65536", "0"},
                      Case{"-2147483648-1", "2147483647"}, Case{"-2147483648", "-2147483648"}));

class AusrechnenErrors : public ::testing::TestWithParam<const char*> {};

TEST_P(AusrechnenErrors, AreConversionErrorsNamingTheExpression) {
    try {
        Calculator::Ausrechnen(GetParam());
        FAIL() << GetParam() << " was evaluated";
    } catch (const quellmar::ConversionError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam()), std::string::npos) << error.what();
    }
}

// Rejected: operators without an operand between them, a sign after an operator ("5*-3"), a blank
// before an operator (a blank after one, as in " 12+ 3", is accepted), decimals, division by zero,
// 2147483648 without a minus, and twelve operands where eleven still pass.
INSTANTIATE_TEST_SUITE_P(Expressions, AusrechnenErrors,
                         ::testing::Values("", "2++3", "2+", "+2", "--2", "7/0", "7?0", "1+x",
                                           "2 +3", "12,5", "2147483648", "1.5", "5*-3",
                                           // twelve operands
                                           "1+1+1+1+1+1+1+1+1+1+1+1"));

// Checks the reason text for division by zero and for twelve operands.
TEST(Ausrechnen, SaysWhyItFails) {
    EXPECT_THROW(Calculator::evaluate("5/0"), CalculationError);
    try {
        Calculator::evaluate("1+1+1+1+1+1+1+1+1+1+1+1");
    } catch (const CalculationError& error) {
        EXPECT_NE(std::string(error.what()).find("more than eleven operands"), std::string::npos);
    }
    try {
        Calculator::evaluate("5/0");
    } catch (const CalculationError& error) {
        EXPECT_NE(std::string(error.what()).find("division by zero"), std::string::npos);
    }
}

} // namespace
} // namespace klickrun
