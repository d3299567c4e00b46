#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace numora {

class RandomGenerator;

// The weighted list the rows are drawn from: every number 1..49 occurs as
// often as the preferences give it, so its chance is proportional to its
// entries. It grows as far as the preferences ask: with many of them checked
// the entries go well beyond the 501 places the list once had.
class Zahlenpool {
public:
    void append(int number, int times = 1);
    // Takes out every entry for which `matches` holds.
    void removeAll(const std::function<bool(int)>& matches);
    // Takes out the first entry equal to `number`, if there is one.
    void removeFirst(int number);

    const std::vector<std::uint8_t>& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    int entriesOf(int number) const;
    int distinctNumbers() const;
    // Five different numbers can be drawn; the calculation must not start otherwise.
    bool canCompleteRow() const { return distinctNumbers() >= 5; }
    // One entry picked uniformly at random; 0 from an empty pool.
    int drawEntry(RandomGenerator& random) const;

    bool operator==(const Zahlenpool&) const = default;

private:
    std::vector<std::uint8_t> entries_;
};

} // namespace numora
