#pragma once

#include "numora/slip/TTippSchein.h"
#include "numora/texts/Wording.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace numora {

// A Loto row holds five different numbers. A row that repeats one is no
// row that can be played: it is checked for hits, but it reaches no rank.
class RepeatedNumber {
public:
    // The smallest number that `numbers` holds more than once, or nothing.
    static std::optional<int> in(const std::array<int, 5>& numbers);
    // "Reihe 2: Zahl 14 mehrfach", with the row counted from 1.
    static std::string message(int rowNumber, int number, const Wording& wording = Wording());
    // The message for each row of `slip` with five numbers that repeats one.
    static std::vector<std::string> inRows(const TTippSchein& slip,
                                           const Wording& wording = Wording());
};

} // namespace numora
