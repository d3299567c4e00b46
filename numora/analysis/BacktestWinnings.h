#pragma once

#include "numora/analysis/RowPrice.h"
#include "numora/draws/PayoutTable.h"
#include "numora/slip/TTippSchein.h"
#include "numora/texts/Wording.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numora {

// The back-tests in euros: what the rows played cost at the row price, what
// they won by the stored payouts of their draws, and what a player of
// uniformly random rows could expect from the same draws. A draw without
// payouts is counted apart and named; nothing is made up for it.
class BacktestWinnings {
public:
    // Rows by [hits 0..6][0 = no chance hit, 1 = chance hit, 2 = both bonus
    // flags], as Komplettcheck counts them.
    using RowCounts = std::array<std::array<int, 3>, 7>;
    // The central 95 % of what random players win with as many rows, and
    // the middle one.
    struct Band {
        std::int64_t lowCents = 0;
        std::int64_t highCents = 0;
        std::int64_t medianCents = 0;
    };

    BacktestWinnings(const PayoutTable& payouts, RowPrice::Price rowPrice);

    // The rows played in the draw of `day`.
    void addRound(int day, const RowCounts& rows);
    void addRow(int day, int hits, bool chanceHit);
    // The option "2nd tirage" of `slip` in the draw of `day`: from 04.11.2019
    // each playable row costs SlipPrice::kSecondDrawCents more and wins the second draw's
    // payouts; before, and in a draw without payouts, nothing of it counts. A
    // draw of the era whose second draw is not known is named.
    void addSecondDraw(int day, const TTippSchein& slip);

    std::int64_t rowsPlayed() const { return rowsPlayed_; }
    std::int64_t stakeCents() const { return stakeCents_; }
    std::int64_t winningsCents() const { return winningsCents_; }
    // Rows that reached a rank whose amount the draw does not give.
    int unknownPayouts() const { return unknownPayouts_; }
    const std::vector<int>& daysWithoutPayouts() const { return daysWithoutPayouts_; }
    // The second draw's part of the stake and of the winnings (both are in
    // the totals above).
    std::int64_t secondDrawStakeCents() const { return secondStakeCents_; }
    std::int64_t secondDrawWinningsCents() const { return secondWinningsCents_; }
    const std::vector<int>& daysWithoutSecondDraw() const { return daysWithoutSecondDraw_; }
    // Sum over the rows played of a random row's expected payout.
    double randomExpectedCents() const { return randomExpectedCents_; }
    // From a simulation of random players with a fixed seed, so a report
    // can be repeated.
    Band randomBand(int players = 1000) const;
    // Where the rows played stand among the random players: the share, in
    // whole per cent, of players who won less (ties count half).
    int percentileAmongRandomPlayers(int players = 1000) const;

    // The expected payout of one uniformly random row in a draw: the sum
    // over its ranks of the rank's probability times its payout.
    static double expectedCentsPerRow(const DrawPayouts& payouts);
    static double expectedCentsPerRow(const SecondDraw& second);

    // The report's euro lines, appended after its other lines.
    std::vector<std::string> reportLines(const Wording& wording = Wording()) const;

private:
    struct Round {
        const DrawPayouts* payouts;
        int rows;
    };
    struct SecondRound {
        const SecondDraw* second;
        int rows;
    };

    // What each of `players` random players won, in ascending order.
    std::vector<std::int64_t> randomPlayers(int players) const;
    std::string priceLine(const Wording& wording) const;
    std::vector<std::string> secondDrawLines(const Wording& wording) const;

    const PayoutTable& payouts_;
    RowPrice::Price rowPrice_;
    std::int64_t rowsPlayed_ = 0;
    std::int64_t stakeCents_ = 0;
    // The draws seen, with or without payouts, for the price line.
    int firstDay_ = 0;
    int lastDay_ = 0;
    std::int64_t winningsCents_ = 0;
    int unknownPayouts_ = 0;
    double randomExpectedCents_ = 0.0;
    std::vector<Round> rounds_;
    std::vector<int> daysWithoutPayouts_;
    bool playsSecondDraw_ = false;
    std::int64_t secondRowsPlayed_ = 0;
    std::int64_t secondStakeCents_ = 0;
    std::int64_t secondWinningsCents_ = 0;
    std::vector<SecondRound> secondRounds_;
    std::vector<int> daysWithoutSecondDraw_;
};

} // namespace numora
