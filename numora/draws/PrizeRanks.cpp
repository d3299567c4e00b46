/*
 * Maps hits and the chance hit to a prize rank for either rank set. It gives each rank's
 * probability for a uniformly random row by summing the exact hit probabilities of every
 * combination that reaches it.
 */
#include "numora/draws/PrizeRanks.h"

#include "numora/draws/DayCount.h"

namespace numora {

namespace {

constexpr int kHighestNumber = 49;
constexpr int kDrawn = 5;
// The chance number is one of ten and is treated as independent of the five numbers.
constexpr double kChanceHit = 1.0 / 10.0;

double binomial(int n, int k) {
    double result = 1.0;
    // After step i the result equals C(n - k + i, i), so it stays a whole number. For C(5, 2): 1 *
    // 4 / 1 = 4, then 4 * 5 / 2 = 10.
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

std::optional<int> oldRank(int hits, bool chanceHit) {
    switch (hits) {
    case 5:
        return chanceHit ? 1 : 2;
    case 4:
        return 3;
    case 3:
        return 4;
    case 2:
        return 5;
    default:
        // Zero or one right numbers win only with the chance number, in rank 6.
        return chanceHit ? std::optional<int>(6) : std::nullopt;
    }
}

std::optional<int> newRank(int hits, bool chanceHit) {
    if (hits >= 2 && hits <= 5)
        return 2 * (5 - hits) + (chanceHit ? 1 : 2);
    return chanceHit ? std::optional<int>(9) : std::nullopt;
}

} // namespace

int PrizeRanks::firstNineRankDay() {
    // Computed once, on the first call.
    static const int day = DayCount::fromCivil(2017, 3, 6);
    return day;
}

int PrizeRanks::rankCountOn(int day) {
    return day >= firstNineRankDay() ? kNewRankCount : kOldRankCount;
}

std::optional<int> PrizeRanks::rank(int rankCount, int hits, bool chanceHit) {
    if (hits < 0 || hits > kDrawn)
        return std::nullopt;
    if (rankCount == kOldRankCount)
        return oldRank(hits, chanceHit);
    if (rankCount == kNewRankCount)
        return newRank(hits, chanceHit);
    return std::nullopt;
}

double PrizeRanks::hitProbability(int hits) {
    if (hits < 0 || hits > kDrawn)
        return 0.0;
    // Hypergeometric: choose the hits among the five drawn and the rest among the 44 others, over
    // all C(49, 5) rows.
    return binomial(kDrawn, hits) * binomial(kHighestNumber - kDrawn, kDrawn - hits) /
           binomial(kHighestNumber, kDrawn);
}

double PrizeRanks::probability(int rankCount, int wanted) {
    double sum = 0.0;
    for (int hits = 0; hits <= kDrawn; ++hits)
        for (const bool chanceHit : {false, true})
            if (rank(rankCount, hits, chanceHit) == wanted)
                sum += hitProbability(hits) * (chanceHit ? kChanceHit : 1.0 - kChanceHit);
    return sum;
}

} // namespace numora
