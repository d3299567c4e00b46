/*
 * Builds the conversion error for an expression Ausrechnen rejects, its message quoting expression
 * and reason.
 */
#include "klickrun/script/CalculationError.h"

namespace klickrun {

CalculationError::CalculationError(const std::string& expression, const std::string& reason)
    : quellmar::ConversionError(expression, "integer expression"),
      message_("'" + expression + "' cannot be calculated: " + reason + ".") {}

} // namespace klickrun
