/*
 * Evaluates integer expressions by first cutting the text at every operator into (operator,
 * operand) terms, then folding them left to right into a 32-bit result. Only the first operand can
 * carry a sign, because any later "-" is read as an operator.
 */
#include "klickrun/script/Calculator.h"

#include "klickrun/script/CalculationError.h"
#include "klickrun/script/NumberFormat.h"

#include <optional>
#include <vector>

namespace klickrun {

namespace {

constexpr std::string_view kOperators = "+-*/?";

struct Term {
    char op; // the operator in front of the operand; '+' for the first
    std::string operand;
};

// The leading "-" is taken off before splitting, so it becomes the first operand's sign rather
// than an operator: "-3*4" gives the terms (+,"-3") and (*,"4").
std::vector<Term> splitTerms(std::string_view expression) {
    std::string_view rest = expression;
    std::string sign;
    if (!rest.empty() && rest.front() == '-') {
        sign = "-";
        rest.remove_prefix(1);
    }
    std::vector<Term> terms;
    char op = '+';
    for (;;) {
        const std::size_t pos = rest.find_first_of(kOperators);
        const std::string_view operand = rest.substr(0, pos);
        terms.push_back({op, (terms.empty() ? sign : "") + std::string(operand)});
        // The limit is checked as each term is added, so a twelfth operand throws before any
        // operand is parsed.
        if (terms.size() > static_cast<std::size_t>(Calculator::kMaxOperands))
            throw CalculationError(std::string(expression), "more than eleven operands");
        if (pos == std::string_view::npos)
            return terms;
        op = rest[pos];
        rest.remove_prefix(pos + 1);
    }
}

std::int32_t operandValue(const std::string& operand, std::string_view expression) {
    if (operand.find_first_not_of(' ') == std::string::npos || operand == "-")
        throw CalculationError(std::string(expression), "an operand is missing");
    const std::optional<int> value = NumberFormat::parseInt(operand);
    if (!value || operand.find('+') != std::string::npos)
        throw CalculationError(std::string(expression),
                               "'" + operand + "' is not a 32-bit integer");
    return *value;
}

// Keeps the low 32 bits as two's complement, so 2147483647 + 1 gives -2147483648; a sum or product
// of two 32-bit values cannot overflow 64 bits before this cut.
std::int32_t wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

std::int32_t apply(std::int32_t left, char op, std::int32_t right, std::string_view expression) {
    if ((op == '/' || op == '?') && right == 0)
        throw CalculationError(std::string(expression), "division by zero");
    switch (op) {
    case '+':
        return wrap(std::int64_t{left} + right);
    case '-':
        return wrap(std::int64_t{left} - right);
    case '*':
        return wrap(std::int64_t{left} * right);
    case '/':
        return left / right; // right is never negative: operands carry no sign
    default:
        // '?' is the remainder, and its sign follows the left side: "-7?2" is -1.
        return left % right;
    }
}

} // namespace

std::string Calculator::Ausrechnen(std::string_view text) {
    return std::to_string(evaluate(text));
}

std::int32_t Calculator::evaluate(std::string_view text) {
    const std::vector<Term> terms = splitTerms(text);
    // Starting at 0 with the first term's '+' makes the first operand the result, and with no
    // precedence "2+3*4" is 20.
    std::int32_t result = 0;
    for (const Term& term : terms)
        result = apply(result, term.op, operandValue(term.operand, text), text);
    return result;
}

} // namespace klickrun
