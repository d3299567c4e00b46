/*
 * Decides whether one candidate row passes. Cheap tests on the row itself and on its overlap with
 * the three recent draws run first. Only then do the history scans and the prime count run.
 * history() reads the draw file on first use. Each scan filters that history into a date window
 * and keeps a DrawMatchIndex in its WindowIndex. The index is rebuilt only when the dates, the
 * match size or CheckBox31 differ from the last scan.
 */
#include "numora/generator/RowRules.h"

#include "numora/statistics/PrimeNumbers.h"
#include "numora/statistics/Statistikfenster.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace numora {

namespace {

constexpr int kDaysPerWeek = 7;

bool follows(std::uint8_t later, std::uint8_t earlier) {
    // Both sides are compared as int after promotion, so an earlier 255 never wraps to match a
    // later 0.
    return later == earlier + 1;
}

// Only neighbouring array entries are compared, so this needs the ascending order that check
// requires. Sorted {3,4,...} has a pair, but an unsorted {4,9,3,...} would not be seen as one.
bool hasPair(const std::array<std::uint8_t, 5>& z) {
    for (std::size_t k = 1; k < z.size(); ++k)
        if (follows(z[k], z[k - 1]))
            return true;
    return false;
}

bool hasRunOfThree(const std::array<std::uint8_t, 5>& z) {
    for (std::size_t k = 2; k < z.size(); ++k)
        if (follows(z[k], z[k - 1]) && follows(z[k - 1], z[k - 2]))
            return true;
    return false;
}

int countEven(const std::array<std::uint8_t, 5>& z) {
    return static_cast<int>(std::count_if(z.begin(), z.end(), [](int n) { return n % 2 == 0; }));
}

// Each candidate number counts once for every equal draw number, and draw.zahl is indexed 1 to 5.
// For example, candidate {1,2,3,4,5} against a draw holding 2 and 5 gives 2.
int commonNumbers(const TTippReihe& candidate, const AktuelleZiehung& draw) {
    int common = 0;
    for (std::uint8_t number : candidate.Zahlen)
        for (int k = 1; k <= 5; ++k)
            if (number == draw.zahl(k))
                ++common;
    return common;
}

} // namespace

RowRules::RowRules(CalculationParts parts, const RecentDraws& recent)
    : parts_(parts), recent_(recent) {}

RowRules::Verdict RowRules::check(const TTippReihe& candidate) {
    const TBerechnungsParameter& p = parts_.parameters;
    // The cheap tests come first, so the scans, which read the draw file and build indexes, run
    // only for candidates that already passed them.
    if (const Verdict verdict = cheapTests(candidate); verdict != Verdict::Accepted)
        return verdict;
    if (p.CheckBox9 && !Secheroderfuenfer(candidate))
        return Verdict::HistoryScan;
    if (p.CheckBox28 && !dreierodervierer(candidate))
        return Verdict::RecentScan;
    if (p.CheckBox22 && primzahlen(candidate) < p.UpDown10.position())
        return Verdict::Primes;
    return Verdict::Accepted;
}

RowRules::Verdict RowRules::cheapTests(const TTippReihe& candidate) const {
    const TBerechnungsParameter& p = parts_.parameters;
    const auto& z = candidate.Zahlen;
    if (p.CheckBox8 && !hasPair(z))
        return Verdict::ForcedPair;
    if (p.CheckBox18 && hasRunOfThree(z))
        return Verdict::RunOfThree;
    const int quersumme = candidate.Quersumme();
    // Both bounds are inclusive. With UpDown1 = 100 and UpDown2 = 150, a row summing to 150 passes
    // and one summing to 151 fails.
    if (quersumme < p.UpDown1.position() || quersumme > p.UpDown2.position())
        return Verdict::CrossSum;
    if (!overlapAllowed(candidate, p.CheckBox4, p.UpDown4.position(), recent_.LetzteZiehung))
        return Verdict::LetzteZiehung;
    if (!overlapAllowed(candidate, p.CheckBox5, p.UpDown5.position(), recent_.VorletzteZiehung))
        return Verdict::VorletzteZiehung;
    if (!overlapAllowed(candidate, p.CheckBox23, p.UpDown11.position(),
                        recent_.VorvorletzteZiehung))
        return Verdict::VorvorletzteZiehung;
    const int even = countEven(z);
    if (p.CheckBox25 && even < p.UpDown15.position())
        return Verdict::Even;
    // 5 - even is the odd count. For example, two even numbers leave three odd ones, which is
    // rejected when UpDown16 is 4.
    if (p.CheckBox26 && 5 - even < p.UpDown16.position())
        return Verdict::Odd;
    return Verdict::Accepted;
}

// A bound of 0 is not tested here: the pool holds none of that draw's numbers.
bool RowRules::overlapAllowed(const TTippReihe& candidate, bool checked, int bound,
                              const AktuelleZiehung& draw) const {
    // With the box checked and a positive bound, up to bound shared numbers are allowed. Bound 2
    // accepts two shared numbers and rejects three.
    return !checked || bound <= 0 || commonNumbers(candidate, draw) <= bound;
}

int RowRules::primzahlen(const TTippReihe& candidate) {
    int primes = PrimeNumbers::contains(candidate.Chance) ? 1 : 0;
    for (std::uint8_t number : candidate.Zahlen)
        primes += PrimeNumbers::contains(number) ? 1 : 0;
    return primes;
}

bool RowRules::Secheroderfuenfer(const TTippReihe& candidate) {
    return noMatchInWindow(candidate, historyWindow_, parts_.Startdatum, parts_.Enddatum(),
                           parts_.parameters.UpDown6.position());
}

bool RowRules::dreierodervierer(const TTippReihe& candidate) {
    const int enddatum = parts_.Enddatum();
    const int weeks = parts_.parameters.UpDown18.position();
    // The window reaches weeks * 7 days back from Enddatum, and its start is exclusive. For
    // example, 4 weeks start 28 days before Enddatum and leave that day itself out.
    return noMatchInWindow(candidate, recentWindow_, enddatum - kDaysPerWeek * weeks, enddatum,
                           parts_.parameters.UpDown17.position());
}

// The chart's series is emptied first, as the scan has always left it.
bool RowRules::noMatchInWindow(const TTippReihe& candidate, WindowIndex& cached, int startdatum,
                               int enddatum, int matchSize) {
    parts_.chart.clear();
    const bool countChance = parts_.parameters.CheckBox31;
    // Any difference in the window or the match rule rebuilds the index, because the calculation
    // changes UpDown6 and the others between calls.
    if (!cached.index || cached.startdatum != startdatum || cached.enddatum != enddatum ||
        cached.matchSize != matchSize || cached.countChance != countChance) {
        const Statistikfenster window(startdatum, enddatum, Statistikfenster::Start::Exclusive);
        std::vector<TZiehung> inside;
        for (const TZiehung& draw : history())
            if (window.contains(draw))
                inside.push_back(draw);
        cached = {startdatum, enddatum, matchSize, countChance,
                  DrawMatchIndex(inside, matchSize, countChance)};
    }
    return !cached.index->matches(candidate);
}

const std::vector<TZiehung>& RowRules::history() {
    // The file is read only on the first scan and kept for the object's lifetime. Both windows
    // filter this one copy.
    if (!history_)
        history_ = parts_.drawFile.readAll();
    return *history_;
}

} // namespace numora
