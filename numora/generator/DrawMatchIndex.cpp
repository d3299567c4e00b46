#include "numora/generator/DrawMatchIndex.h"

#include <array>
#include <bit>

namespace numora {

namespace {

constexpr int kHighestNumber = 49;
// The chance number sits above the numbers' bits, one byte wide.
constexpr int kChanceShift = 56;

std::uint64_t numberBit(int number) {
    return std::uint64_t{1} << number;
}

// A draw's numbers as a bit set; a damaged record's value outside 1..49
// can never equal a row's number and is left out, and a repeated value
// counts once, as Zettelcheck counts each of the row's numbers once.
std::uint64_t numberSet(const TZiehung& draw) {
    std::uint64_t set = 0;
    for (std::uint8_t number : draw.Zahlen)
        if (number >= 1 && number <= kHighestNumber)
            set |= numberBit(number);
    return set;
}

std::uint64_t chanceKey(int chance) {
    return (std::uint64_t{static_cast<std::uint8_t>(chance)} + 1) << kChanceShift;
}

// Calls `visit` with every subset of `set` (at most five members) that has
// `size` members.
template <class Visit> void forEachSubset(std::uint64_t set, int size, Visit&& visit) {
    std::array<std::uint64_t, 5> members{};
    unsigned count = 0;
    for (std::uint64_t rest = set; rest != 0 && count < members.size(); ++count) {
        members[count] = rest & (~rest + 1);
        rest &= rest - 1;
    }
    for (unsigned choice = 0; choice < (1u << count); ++choice) {
        if (std::popcount(choice) != size)
            continue;
        std::uint64_t subset = 0;
        for (unsigned k = 0; k < count; ++k)
            if (choice & (1u << k))
                subset |= members[k];
        visit(subset);
    }
}

} // namespace

DrawMatchIndex::DrawMatchIndex(const std::vector<TZiehung>& draws, int matchSize, bool countChance)
    : matchSize_(matchSize), countChance_(countChance), anyDraw_(!draws.empty()) {
    for (const TZiehung& draw : draws) {
        const Key numbers = numberSet(draw);
        addSubsets(numbers, matchSize_, 0);
        if (countChance_)
            addSubsets(numbers, matchSize_ - 1, chanceKey(draw.Chance));
    }
}

void DrawMatchIndex::addSubsets(Key numbers, int size, Key chance) {
    if (size < 0 || size > 5)
        return;
    forEachSubset(numbers, size, [&](Key subset) { subsets_.insert(subset | chance); });
}

bool DrawMatchIndex::matches(const TTippReihe& row) const {
    // Every count reaches a bound of 0 or less.
    if (matchSize_ <= 0)
        return anyDraw_;
    if (anySubset(row, matchSize_, 0))
        return true;
    return countChance_ && anySubset(row, matchSize_ - 1, chanceKey(row.Chance));
}

bool DrawMatchIndex::anySubset(const TTippReihe& row, int size, Key chance) const {
    if (size < 0 || size > 5 || subsets_.empty())
        return false;
    Key numbers = 0;
    for (std::uint8_t number : row.Zahlen)
        if (number >= 1 && number <= kHighestNumber)
            numbers |= numberBit(number);
    bool found = false;
    forEachSubset(numbers, size,
                  [&](Key subset) { found = found || subsets_.contains(subset | chance); });
    return found;
}

} // namespace numora
