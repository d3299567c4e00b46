#include "numora/slip/RepeatedNumber.h"

#include <algorithm>

namespace numora {

std::optional<int> RepeatedNumber::in(const std::array<int, 5>& numbers) {
    std::array<int, 5> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    const auto repeated = std::adjacent_find(sorted.begin(), sorted.end());
    if (repeated == sorted.end())
        return std::nullopt;
    return *repeated;
}

std::string RepeatedNumber::message(int rowNumber, int number, const Wording& wording) {
    return Wording::arg(wording.translate("RepeatedNumber", "Reihe %1: Zahl %2 mehrfach"),
                        {std::to_string(rowNumber), std::to_string(number)});
}

} // namespace numora
