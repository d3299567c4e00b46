/*
 * Gives the hit distribution of uniformly random rows and formats lines that set counted hits
 * beside it. probability() applies the hypergeometric formula through binomial(), and meanHits()
 * weights each count by its hit class. The line builders join these figures with decimal(), which
 * writes a decimal comma.
 */
#include "numora/analysis/ChanceBaseline.h"

#include <cmath>
#include <cstdio>

namespace numora {

namespace {

constexpr int kHighestNumber = 49;
constexpr int kDrawn = 5;

// Builds C(n,k) as a running product in doubles, each step equal to C(n-k+i, i): C(5,2) goes 4,
// then 4*5/2 = 10.
double binomial(int n, int k) {
    double result = 1.0;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

long long total(const ChanceBaseline::HitCounts& counts) {
    long long rows = 0;
    for (long long count : counts)
        rows += count;
    return rows;
}

} // namespace

double ChanceBaseline::probability(int hits) {
    // Outside 0..5 hits the probability is 0.
    if (hits < 0 || hits > kDrawn)
        return 0.0;
    return binomial(kDrawn, hits) * binomial(kHighestNumber - kDrawn, kDrawn - hits) /
           binomial(kHighestNumber, kDrawn);
}

double ChanceBaseline::randomMeanHits() {
    // Each of the five numbers of a row is among the drawn with chance 5/49, so the mean is 5 *
    // 5/49.
    return static_cast<double>(kDrawn * kDrawn) / kHighestNumber;
}

double ChanceBaseline::meanHits(const HitCounts& counts) {
    const long long rows = total(counts);
    // With no rows the mean is 0 instead of a division by zero.
    if (rows == 0)
        return 0.0;
    long long hits = 0;
    for (std::size_t k = 0; k < counts.size(); ++k)
        hits += static_cast<long long>(k) * counts[k];
    return static_cast<double>(hits) / static_cast<double>(rows);
}

std::string ChanceBaseline::meanLine(const std::string& what, const HitCounts& counts,
                                     const Wording& wording) {
    return what + ": " + decimal(meanHits(counts), 4) + "\t" +
           wording.translate("ChanceBaseline", "zufällige Reihen") + ": " +
           decimal(randomMeanHits(), 4);
}

std::string ChanceBaseline::expectedLine(const HitCounts& counts, const Wording& wording) {
    const double rows = static_cast<double>(total(counts));
    std::string line = wording.translate("ChanceBaseline", "Zufällige Reihen erwarten:");
    for (int k = 0; k <= kDrawn; ++k) {
        const double expected = rows * probability(k);
        // The rare classes need more places, or a real hit would face "0,00".
        line += "\t" + std::to_string(k) + "x => " + decimal(expected, expected < 1.0 ? 4 : 2);
    }
    return line;
}

std::vector<std::string> ChanceBaseline::comparisonLines(const std::string& what,
                                                         const HitCounts& counts,
                                                         const Wording& wording) {
    if (total(counts) == 0)
        return {Wording::arg(
            wording.translate("ChanceBaseline",
                              "%1: nichts gezählt, kein Vergleich mit zufälligen Reihen"),
            {what})};
    return {meanLine(what, counts, wording), expectedLine(counts, wording)};
}

std::string ChanceBaseline::decimal(double value, int digits) {
    char text[64];
    // The precision comes from `digits`; every '.' then becomes ',', so 25/49 with 4 digits reads
    // "0,5102".
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    std::string result = text;
    for (char& c : result)
        if (c == '.')
            c = ',';
    return result;
}

} // namespace numora
