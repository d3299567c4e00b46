#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace klickrun {

// The system's number format for ZAHL1/ZAHL2: its decimal separator, no
// thousands separator, the shortest form (12, 12,5).
class NumberFormat {
public:
    explicit NumberFormat(char decimalSeparator) : separator_(decimalSeparator) {}

    char separator() const { return separator_; }
    std::string format(double value) const;
    // Blanks around the number are allowed; nothing when the text is no number.
    std::optional<double> parse(std::string_view text) const;
    // As parse; throws quellmar::ConversionError naming the text.
    double parseOrThrow(std::string_view text) const;

    // A 32-bit integer with optional leading blanks and sign, as script
    // arguments are read; nothing when it is none.
    static std::optional<int> parseInt(std::string_view text);
    static int parseIntOrThrow(std::string_view text);

private:
    char separator_;
};

} // namespace klickrun
