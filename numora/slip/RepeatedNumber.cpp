/*
 * Finds a repeated number in a five-number row by sorting a copy and looking for two equal
 * neighbours. Each such row of a slip becomes a translated message, with the rows numbered from 1.
 */
#include "numora/slip/RepeatedNumber.h"

#include "numora/slip/CellValidation.h"

#include <algorithm>

namespace numora {

std::optional<int> RepeatedNumber::in(const std::array<int, 5>& numbers) {
    std::array<int, 5> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, adjacent_find returns the first of two equal neighbours, which is the
    // smallest repeated value: {14, 3, 14, 3, 9} sorts to {3, 3, 9, 14, 14} and gives 3.
    const auto repeated = std::adjacent_find(sorted.begin(), sorted.end());
    if (repeated == sorted.end())
        return std::nullopt;
    return *repeated;
}

std::string RepeatedNumber::message(int rowNumber, int number, const Wording& wording) {
    return Wording::arg(wording.translate("RepeatedNumber", "Reihe %1: Zahl %2 mehrfach"),
                        {std::to_string(rowNumber), std::to_string(number)});
}

std::vector<std::string> RepeatedNumber::inRows(const TTippSchein& slip, const Wording& wording) {
    std::vector<std::string> messages;
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        const std::optional<std::array<int, 5>> numbers = slip.fiveNumbers(r);
        // Rows without five numbers are skipped, and each row gives at most one message, for its
        // smallest repeat.
        if (const std::optional<int> repeated = numbers ? in(*numbers) : std::nullopt)
            messages.push_back(message(r + 1, *repeated, wording));
    }
    return messages;
}

} // namespace numora
