#pragma once

#include "numora/draws/TZiehung.h"
#include "numora/slip/TTippReihe.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace numora {

// Answers "did any of these draws match the row with at least X numbers?"
// without walking the draws: the count is Zettelcheck's (each of the row's
// numbers found among the draw's five, plus one for an equal chance number
// when the chance counts), and a row reaches X exactly when one of its
// X-number subsets lies in a draw, or, with the chance counted, one of its
// (X-1)-number subsets lies in a draw with the same chance number. Every such
// subset of every draw is kept in a hash set, so a question costs at most
// twenty look-ups whatever the number of draws.
class DrawMatchIndex {
public:
    // The draws of one window; `countChance` is CheckBox31.
    DrawMatchIndex(const std::vector<TZiehung>& draws, int matchSize, bool countChance);

    // True when some draw matched the row (five different numbers 1..49)
    // with matchSize or more.
    bool matches(const TTippReihe& row) const;

private:
    using Key = std::uint64_t;

    void addSubsets(Key numbers, int size, Key chance);
    bool anySubset(const TTippReihe& row, int size, Key chance) const;

    int matchSize_;
    bool countChance_;
    bool anyDraw_;
    std::unordered_set<Key> subsets_;
};

} // namespace numora
