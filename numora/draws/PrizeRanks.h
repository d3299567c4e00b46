#pragma once

#include <optional>

namespace numora {

// The operator's prize ranks. Up to the draw of 04.03.2017 a draw paid six
// ranks, from 06.03.2017 on nine; which set a draw used is told by its
// payouts, or, for a draw without payouts, by its date.
//
//   six ranks:  1 5+C  2 5  3 4  4 3  5 2  6 C with 0 or 1 numbers
//   nine ranks: 1 5+C  2 5  3 4+C  4 4  5 3+C  6 3  7 2+C  8 2  9 C with 0 or 1
class PrizeRanks {
public:
    static constexpr int kOldRankCount = 6;
    static constexpr int kNewRankCount = 9;
    static constexpr int kMostRanks = kNewRankCount;

    // The first draw day of the nine ranks.
    static int firstNineRankDay();
    static int rankCountOn(int day);
    static bool isRankCount(int rankCount) {
        return rankCount == kOldRankCount || rankCount == kNewRankCount;
    }

    // The rank a row reaches with `hits` numbers (0..5) and a chance hit or
    // not; nothing for a row that wins nothing or an unknown rank set.
    static std::optional<int> rank(int rankCount, int hits, bool chanceHit);
    // The probability that a uniformly random row (five of 49, one of 10)
    // reaches `rank`.
    static double probability(int rankCount, int rank);
    // The probability that five random numbers hit `hits` of the five drawn.
    static double hitProbability(int hits);
};

} // namespace numora
