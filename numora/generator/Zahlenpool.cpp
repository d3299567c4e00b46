/*
 * Keeps the weighted pool as a flat list of one-byte entries, one per unit of weight, so a uniform
 * pick over the entries favours each number in proportion to how often it occurs. Entry 0 may be
 * present but never counts as a drawable number.
 */
#include "numora/generator/Zahlenpool.h"

#include "numora/generator/RandomGenerator.h"

#include <algorithm>
#include <array>

namespace numora {

void Zahlenpool::append(int number, int times) {
    // A zero or negative `times` inserts nothing, and each entry is stored as a single byte.
    entries_.insert(entries_.end(), static_cast<std::size_t>(std::max(times, 0)),
                    static_cast<std::uint8_t>(number));
}

void Zahlenpool::removeAll(const std::function<bool(int)>& matches) {
    // The remaining entries keep their order.
    std::erase_if(entries_, [&](std::uint8_t entry) { return matches(entry); });
}

void Zahlenpool::removeFirst(int number) {
    const auto first = std::find(entries_.begin(), entries_.end(), number);
    if (first != entries_.end())
        entries_.erase(first);
}

int Zahlenpool::entriesOf(int number) const {
    return static_cast<int>(std::count(entries_.begin(), entries_.end(), number));
}

int Zahlenpool::distinctNumbers() const {
    // One flag per possible byte value, so marking needs no bounds check.
    std::array<bool, 256> seen{};
    for (std::uint8_t entry : entries_)
        seen[entry] = true;
    // An empty place (a pool rebuilt from the number choice list starts with
    // one) is drawn again, never taken as a number.
    seen[0] = false;
    // Counts the distinct non-zero values.
    return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}

int Zahlenpool::drawEntry(RandomGenerator& random) const {
    // This check comes first, so `below` is never asked for a range of zero.
    if (entries_.empty())
        return 0;
    return entries_[static_cast<std::size_t>(random.below(count()))];
}

} // namespace numora
