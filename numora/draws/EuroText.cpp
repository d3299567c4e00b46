/*
 * Converts between cents and the decimal-comma euro text in both directions. `format` writes any
 * int64 amount, optionally grouped by thousands. `parse` accepts only positive amounts with at
 * most nine whole digits.
 */
#include "numora/draws/EuroText.h"

#include <cstdlib>

namespace numora {

std::string EuroText::format(std::int64_t cents, bool grouped) {
    const bool negative = cents < 0;
    // Negating in unsigned arithmetic also covers the lowest int64, whose magnitude has no signed
    // form.
    const std::uint64_t amount =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string whole = std::to_string(amount / 100);
    // For 2000000 euros, "2000000" gets a dot inserted at 4 and then at 1, giving "2.000.000"; the
    // loop stops once three or fewer digits remain in front.
    if (grouped)
        for (std::size_t at = whole.size(); at > 3; at -= 3)
            whole.insert(at - 3, ".");
    const std::uint64_t rest = amount % 100;
    // The cents are padded to two places: -5 gives "-0,05", and 5360 gives "53,60".
    return (negative ? "-" : "") + whole + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// The first ',' or '.' separates the places, so "2.000,00" fails because its places "000,00" are
// not all digits. Nine whole digits keep whole times 100 far inside int64. One place is scaled by
// 10, so "2,2" gives 220. "2," is refused, and "0" or "0,00" give nothing because the amount must
// be above zero.
std::optional<std::int64_t> EuroText::parse(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::size_t mark = trimmed.find_first_of(",.");
    const std::string whole = trimmed.substr(0, mark);
    const std::string places = mark == std::string::npos ? "" : trimmed.substr(mark + 1);
    const auto allDigits = [](const std::string& part) {
        return part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (whole.empty() || whole.size() > 9 || !allDigits(whole) || !allDigits(places) ||
        places.size() > 2 || (mark != std::string::npos && places.empty()))
        return std::nullopt;
    std::int64_t cents = std::strtoll(whole.c_str(), nullptr, 10) * 100;
    if (!places.empty())
        cents += std::strtoll(places.c_str(), nullptr, 10) * (places.size() == 1 ? 10 : 1);
    if (cents <= 0)
        return std::nullopt;
    return cents;
}

} // namespace numora
