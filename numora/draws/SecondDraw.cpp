/*
 * Ranks and pays a row against the second draw's five numbers: hits counts matches, rank turns the
 * count into 1..4, and payout looks up that rank's cents.
 */
#include "numora/draws/SecondDraw.h"

#include "numora/draws/DayCount.h"

#include <algorithm>

namespace numora {

int SecondDraw::firstDay() {
    static const int day = DayCount::fromCivil(2019, 11, 4);
    return day;
}

std::optional<int> SecondDraw::rank(int hits) {
    if (hits < 2 || hits > 5)
        return std::nullopt;
    // Five right gives rank 1, two right gives rank 4.
    return 6 - hits;
}

int SecondDraw::hits(const std::array<int, 5>& row) const {
    // Counted over the draw's numbers: a number the row repeats is right once.
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [&row](int number) {
        return std::find(row.begin(), row.end(), number) != row.end();
    }));
}

std::optional<std::int64_t> SecondDraw::payout(int wanted) const {
    if (wanted < 1 || wanted > kRanks)
        return std::nullopt;
    const std::int64_t cents = ranks[static_cast<std::size_t>(wanted - 1)].cents;
    // An amount of zero or less is reported as unknown rather than as a zero payout.
    if (cents <= 0)
        return std::nullopt;
    return cents;
}

std::string SecondDraw::numbersText() const {
    std::string text;
    for (std::uint8_t number : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

} // namespace numora
