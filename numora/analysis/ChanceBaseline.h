#pragma once

#include "numora/texts/Wording.h"

#include <array>
#include <string>
#include <vector>

namespace numora {

// What a player of uniformly random rows gets: a row of five numbers hits k of
// the five drawn out of 49 with the probability C(5,k) C(44,5-k) / C(49,5),
// 25/49 = 0.5102 numbers per row on average. The back-tests print these
// figures beside their own, so a user sees at once whether chosen parameters
// beat chance.
class ChanceBaseline {
public:
    // Rows (or comparisons) by hits 0..5.
    using HitCounts = std::array<long long, 6>;

    static double probability(int hits);
    static double randomMeanHits();
    // The mean hits of `counts`; 0 without a row.
    static double meanHits(const HitCounts& counts);

    // `what` + ": " + the mean of `counts` + TAB + the mean of random rows.
    static std::string meanLine(const std::string& what, const HitCounts& counts,
                                const Wording& wording = Wording());
    // The rows a random player would expect in each hit class for as many
    // rows as `counts` holds.
    static std::string expectedLine(const HitCounts& counts, const Wording& wording = Wording());
    // The mean line and the expected line; with nothing counted one line that
    // says so, since a mean of nothing would read as a poor result.
    static std::vector<std::string> comparisonLines(const std::string& what,
                                                    const HitCounts& counts,
                                                    const Wording& wording = Wording());

    // A decimal with a comma and `digits` places.
    static std::string decimal(double value, int digits);
};

} // namespace numora
