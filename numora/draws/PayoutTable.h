#pragma once

#include "numora/draws/DrawPayouts.h"

#include <map>
#include <string>
#include <vector>

namespace numora {

// The stored payouts by draw day, and what of the store could not be read.
class PayoutTable {
public:
    void add(const DrawPayouts& payouts) { byDay_[payouts.day] = payouts; }
    // Nothing for a draw without payouts (one from the draw server).
    const DrawPayouts* find(int day) const;
    std::size_t size() const { return byDay_.size(); }
    const std::map<int, DrawPayouts>& byDay() const { return byDay_; }

    // Each problem names the store and what was left out.
    void addProblem(std::string problem) { problems_.push_back(std::move(problem)); }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::map<int, DrawPayouts> byDay_;
    std::vector<std::string> problems_;
};

} // namespace numora
