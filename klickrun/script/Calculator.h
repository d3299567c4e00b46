#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace klickrun {

// The integer evaluator of SETZAHL1=/SETZAHL2= and of click coordinates:
// operands and the operators + - * / ? (remainder), strictly from left to
// right without precedence, in 32-bit arithmetic that wraps.
class Calculator {
public:
    static constexpr int kMaxOperands = 11;

    // The result as decimal text. Throws CalculationError for an empty
    // operand, an operand that is no 32-bit integer, a division by zero and
    // more than eleven operands.
    static std::string Ausrechnen(std::string_view text);
    static std::int32_t evaluate(std::string_view text);
};

} // namespace klickrun
