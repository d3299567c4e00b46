#pragma once

#include "numora/generator/CalculationParts.h"
#include "numora/slip/TTippReihe.h"
#include "numora/statistics/StatisticsView.h"

#include <array>
#include <optional>

namespace numora {

class RandomGenerator;

// Gives a candidate row its n° CHANCE number, once per attempt of the
// calculation: at random, the rarest, or the one outstanding longest
// (RadioButton1..3), kept away from the chance numbers of the most recent
// draws when CheckBox16 is checked. The two statistics it reads run once for
// a date window and leave their bars in the chart; their values
// are kept and serve every later choice until Startdatum or Enddatum changes.
// One object serves one calculation, over which the draw file stays as it is.
class ChanceChoice {
public:
    ChanceChoice(CalculationParts parts, RandomGenerator& random,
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
    // A statistic's values, rounded, for the window it ran over.
    struct Statistic {
        int startdatum = 0;
        int enddatum = 0;
        Values values{};
        int axisMinimum = 0;
        int axisMaximum = 0;
    };

    Values chartValues() const;
    const Statistic& frequency();
    const Values& outstanding();
    const Statistic& current(std::optional<Statistic>& cached, void (ChanceChoice::*run)());
    void runFrequency();
    void runOutstanding();
    int recentBelow() const;

    CalculationParts parts_;
    RandomGenerator& random_;
    StatisticsView& view_;
    std::optional<Statistic> frequency_;
    std::optional<Statistic> outstanding_;
};

} // namespace numora
