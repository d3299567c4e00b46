#pragma once

#include <stdexcept>
#include <string>

namespace quellmar {

// A text that should hold a value and does not. The message quotes the text.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text, const std::string& expected = "integer");

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace quellmar
