#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace numora {

// Euro amounts in Numora's fixed format: a decimal comma and two places,
// "53,60"; grouped with "." for the window ("2.000.000,00"), plain for the
// command line, whose output other programs read.
class EuroText {
public:
    static std::string format(std::int64_t cents, bool grouped = false);
    // "2,20", "2.20" or "2" as cents; nothing for anything else
    // or for an amount that is not positive.
    static std::optional<std::int64_t> parse(const std::string& text);
};

} // namespace numora
