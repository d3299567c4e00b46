#pragma once

#include "common/ConversionError.h"

#include <string>

namespace klickrun {

// An integer expression that Ausrechnen cannot evaluate. It is a conversion
// error (the run stops on the line), with a message that says what is wrong.
class CalculationError : public quellmar::ConversionError {
public:
    CalculationError(const std::string& expression, const std::string& reason);

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace klickrun
