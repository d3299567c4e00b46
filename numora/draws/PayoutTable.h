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
    // Joins `second` to the payouts of `day`; false when the day has none.
    bool setSecondDraw(int day, const SecondDraw& second);
    // Whether the store keeps second draws at all (one written before they
    // were kept does not, and its history lacks them until the next update).
    bool knowsSecondDraws() const { return knowsSecondDraws_; }
    void setKnowsSecondDraws() { knowsSecondDraws_ = true; }

    // Each problem names the store and what was left out.
    void addProblem(std::string problem) { problems_.push_back(std::move(problem)); }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::map<int, DrawPayouts> byDay_;
    std::vector<std::string> problems_;
    bool knowsSecondDraws_ = false;
};

} // namespace numora
