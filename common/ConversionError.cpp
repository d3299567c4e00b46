/*
 * Builds a message quoting the text and the expected kind, and keeps the text.
 */
#include "common/ConversionError.h"

namespace quellmar {

ConversionError::ConversionError(const std::string& text, const std::string& expected)
    : std::runtime_error("'" + text + "' is not a valid " + expected + " value."), text_(text) {}

} // namespace quellmar
