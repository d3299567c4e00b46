#pragma once

#include "numora/generator/TTippReihe.h"
#include "numora/statistics/StatisticsView.h"

#include <array>

namespace numora {

class NumoraSession;
class RandomGenerator;

// Gives a candidate row its n° CHANCE number, once per attempt of the
// calculation: at random, the rarest, or the one outstanding longest
// (RadioButton1..3), kept away from the chance numbers of the most recent
// draws when CheckBox16 is checked. The statistics it needs are run afresh
// for every choice and leave their bars in the session's chart.
class ChanceChoice {
public:
    ChanceChoice(NumoraSession& session, RandomGenerator& random,
                 StatisticsView& view = StatisticsView::none());

    // Sets the candidate's chance number and its hidden value to 0; returns
    // the chance number.
    int choose(TTippReihe& candidate);

private:
    enum class Mode { Random, Rarest, LongestOutstanding };
    using Values = std::array<int, 10>; // index i: chance number i + 1

    Mode mode() const;
    int randomChoice();
    int rarestChoice();
    int longestOutstandingChoice();
    Values chartValues() const;
    Values outstanding();
    int recentBelow() const;

    NumoraSession& session_;
    RandomGenerator& random_;
    StatisticsView& view_;
};

} // namespace numora
