/*
 * Adds up the euro result of a back-test and builds its report lines. addRound() and addRow() take
 * one draw's rows by hits and bonus, look up that draw's payouts, and add stake, winnings and the
 * random-row expectation. They also record each paid round, and addSecondDraw() does the same for
 * the option's own draw. randomPlayers() replays the recorded rounds for simulated players who
 * draw ranks from cumulative probabilities with a fixed seed; this yields the band, the median and
 * the percentile. reportLines() puts the price, stake, winnings, second-draw, unknown-payout,
 * random-player and missing-draw lines in that order.
 */
#include "numora/analysis/BacktestWinnings.h"

#include "numora/analysis/ChanceBaseline.h"
#include "numora/analysis/SlipPrice.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/EuroText.h"
#include "numora/draws/PrizeRanks.h"
#include "numora/slip/SecondDrawWinnings.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace numora {

namespace {

// A fixed seed makes every call of randomPlayers() with the same rounds return the same totals, so
// randomBand() and percentileAmongRandomPlayers() agree with each other and with the report.
constexpr std::uint64_t kBandSeed = 20170306;
constexpr int kReportedPlayers = 1000;

// Cumulative probabilities of ranks 1..n of a rank set; a draw above the last
// is no rank.
std::vector<double> cumulativeRanks(int rankCount) {
    // Running sums: for rank probabilities p1, p2, ... the entries are p1, p1+p2, ...; the gap
    // between the last entry and 1 is the chance of no rank.
    std::vector<double> cumulative;
    double sum = 0.0;
    for (int rank = 1; rank <= rankCount; ++rank)
        cumulative.push_back(sum += PrizeRanks::probability(rankCount, rank));
    return cumulative;
}

// Cumulative probabilities of the second draw's ranks 1..4 (5, 4, 3, 2 right).
std::vector<double> cumulativeSecondRanks() {
    std::vector<double> cumulative;
    double sum = 0.0;
    for (int rank = 1; rank <= SecondDraw::kRanks; ++rank)
        cumulative.push_back(sum += PrizeRanks::hitProbability(6 - rank));
    return cumulative;
}

// `totals` ascending.
BacktestWinnings::Band bandOf(const std::vector<std::int64_t>& totals) {
    if (totals.empty())
        return {};
    // Indexes by truncating share * (n - 1): with 1000 totals, 0.025 gives index 24, 0.975 gives
    // 974 and 0.5 gives 499.
    const auto at = [&](double share) {
        return totals[static_cast<std::size_t>(share * static_cast<double>(totals.size() - 1))];
    };
    return {at(0.025), at(0.975), at(0.5)};
}

// The share in whole per cent of `totals` (ascending) below `cents`, ties
// counting half.
int percentileIn(const std::vector<std::int64_t>& totals, std::int64_t cents) {
    if (totals.empty())
        return 0;
    // Splits the sorted totals into those below `cents` and those equal to it: 10 totals with 3
    // below and 2 equal give (600 + 200) / 20 = 40 per cent, truncated toward zero.
    const auto [below, above] = std::equal_range(totals.begin(), totals.end(), cents);
    const auto less = static_cast<std::int64_t>(below - totals.begin());
    const auto ties = static_cast<std::int64_t>(above - below);
    return static_cast<int>((200 * less + 100 * ties) /
                            (2 * static_cast<std::int64_t>(totals.size())));
}

std::string euros(std::int64_t cents) {
    return EuroText::format(cents, true) + " €";
}

std::string percentOf(double part, std::int64_t whole) {
    // A zero or negative whole, such as a stake of nothing, prints "-" instead of dividing by
    // zero.
    if (whole <= 0)
        return "-";
    return ChanceBaseline::decimal(100.0 * part / static_cast<double>(whole), 1) + " %";
}

} // namespace

BacktestWinnings::BacktestWinnings(const PayoutTable& payouts, RowPrice::Price rowPrice)
    : payouts_(payouts), rowPrice_(rowPrice) {}

void BacktestWinnings::addRound(int day, const RowCounts& rows) {
    // A firstDay_ of 0 marks that no draw has been seen yet, so the first call takes `day` as it
    // is.
    firstDay_ = firstDay_ == 0 ? day : std::min(firstDay_, day);
    lastDay_ = std::max(lastDay_, day);
    const DrawPayouts* payouts = payouts_.find(day);
    // Such a draw adds no rows, stake or expectation and records no round.
    if (!payouts) {
        daysWithoutPayouts_.push_back(day);
        return;
    }
    int played = 0;
    // Hits of 6 fold into the five-hit rank, and bonus columns 1 and 2 both count as a bonus hit.
    for (int hits = 0; hits < static_cast<int>(rows.size()); ++hits)
        for (int bonus = 0; bonus < 3; ++bonus) {
            const int count = rows[static_cast<std::size_t>(hits)][static_cast<std::size_t>(bonus)];
            played += count;
            const std::optional<int> rank =
                PrizeRanks::rank(payouts->rankCount, std::min(hits, 5), bonus > 0);
            // Rows without a rank still went into `played` above, so they are charged even though
            // they win nothing.
            if (!rank || count == 0)
                continue;
            // A rank whose amount the draw lacks adds to unknownPayouts_ instead of the winnings.
            if (const std::optional<std::int64_t> cents = payouts->payout(*rank))
                winningsCents_ += *cents * count;
            else
                unknownPayouts_ += count;
        }
    rowsPlayed_ += played;
    stakeCents_ += played * rowPrice_.on(day);
    randomExpectedCents_ += played * expectedCentsPerRow(*payouts);
    // The round keeps a pointer into the table behind payouts_, which must outlive this object;
    // randomPlayers() replays these rows.
    rounds_.push_back({payouts, played});
}

void BacktestWinnings::addRow(int day, int hits, bool chanceHit) {
    RowCounts rows{};
    // `hits` must lie in 0..6, since it indexes the array directly; a chance hit goes to bonus
    // column 1.
    rows[static_cast<std::size_t>(hits)][chanceHit ? 1 : 0] = 1;
    addRound(day, rows);
}

void BacktestWinnings::addSecondDraw(int day, const TTippSchein& slip) {
    // Set before any check, so the second-draw lines appear once the option was played at all,
    // even if no draw of it counted.
    playsSecondDraw_ = true;
    const DrawPayouts* payouts = payouts_.find(day);
    // Before SecondDraw::firstDay(), or in a draw without payouts, the option is ignored without
    // being named; only a paid draw without second-draw data is listed.
    if (day < SecondDraw::firstDay() || !payouts)
        return;
    if (!payouts->second) {
        daysWithoutSecondDraw_.push_back(day);
        return;
    }
    const SecondDrawWinnings won = SecondDrawWinnings::evaluate(slip, *payouts->second);
    int played = 0;
    // Rows the evaluation gives no result for, or whose numbers repeat, are neither charged nor
    // counted.
    for (const auto& row : won.rows)
        played += row && !row->repeatedNumber ? 1 : 0;
    secondRowsPlayed_ += played;
    secondStakeCents_ += played * SlipPrice::kSecondDrawCents;
    // The second draw's stake and winnings go both into their own totals and into the overall
    // ones, so the overall return includes the option.
    stakeCents_ += played * SlipPrice::kSecondDrawCents;
    secondWinningsCents_ += won.totalCents;
    winningsCents_ += won.totalCents;
    randomExpectedCents_ += played * expectedCentsPerRow(*payouts->second);
    // Points into the stored payouts' second-draw data; randomPlayers() replays these rows after
    // the first-draw rounds.
    secondRounds_.push_back({&*payouts->second, played});
}

double BacktestWinnings::expectedCentsPerRow(const SecondDraw& second) {
    double expected = 0.0;
    for (int rank = 1; rank <= SecondDraw::kRanks; ++rank)
        expected += PrizeRanks::hitProbability(6 - rank) *
                    static_cast<double>(second.payout(rank).value_or(0));
    return expected;
}

double BacktestWinnings::expectedCentsPerRow(const DrawPayouts& payouts) {
    double expected = 0.0;
    for (int rank = 1; rank <= payouts.rankCount; ++rank)
        expected += PrizeRanks::probability(payouts.rankCount, rank) *
                    static_cast<double>(payouts.payout(rank).value_or(0));
    return expected;
}

BacktestWinnings::Band BacktestWinnings::randomBand(int players) const {
    return bandOf(randomPlayers(players));
}

int BacktestWinnings::percentileAmongRandomPlayers(int players) const {
    return percentileIn(randomPlayers(players), winningsCents_);
}

std::vector<std::int64_t> BacktestWinnings::randomPlayers(int players) const {
    // Returns an empty vector when no paid first-draw round was recorded, whatever the second
    // rounds hold; bandOf() then gives zeros and percentileIn() 0.
    if (rounds_.empty() || players <= 0)
        return {};
    const std::vector<double> sixRanks = cumulativeRanks(PrizeRanks::kOldRankCount);
    const std::vector<double> nineRanks = cumulativeRanks(PrizeRanks::kNewRankCount);
    const std::vector<double> second = cumulativeSecondRanks();
    std::mt19937_64 random(kBandSeed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<std::int64_t> totals;
    totals.reserve(static_cast<std::size_t>(players));
    for (int player = 0; player < players; ++player) {
        std::int64_t total = 0;
        for (const Round& round : rounds_) {
            // Each round picks the six- or nine-rank table by its own rank count, so one player
            // can mix draws of both rank sets.
            const std::vector<double>& cumulative =
                round.payouts->rankCount == PrizeRanks::kOldRankCount ? sixRanks : nineRanks;
            for (int row = 0; row < round.rows; ++row) {
                const double u = uniform(random);
                // upper_bound finds the first running sum above u: with sums {0.1, 0.3}, u = 0.2
                // lands at index 1, which is rank 2; u at or above the last sum is no rank and
                // wins nothing.
                const auto rank = std::upper_bound(cumulative.begin(), cumulative.end(), u);
                if (rank != cumulative.end())
                    total += round.payouts->payout(static_cast<int>(rank - cumulative.begin()) + 1)
                                 .value_or(0);
            }
        }
        // Random players play the second draw where the test does.
        for (const SecondRound& round : secondRounds_)
            for (int row = 0; row < round.rows; ++row) {
                const double u = uniform(random);
                const auto rank = std::upper_bound(second.begin(), second.end(), u);
                if (rank != second.end())
                    total += round.second->payout(static_cast<int>(rank - second.begin()) + 1)
                                 .value_or(0);
            }
        // One generator runs through all players in turn, so adding or removing any round or row
        // changes the random values every later player gets.
        totals.push_back(total);
    }
    std::sort(totals.begin(), totals.end());
    return totals;
}

std::string BacktestWinnings::priceLine(const Wording& w) const {
    std::string price;
    // A price the user gave comes first; otherwise one price when the first and last day seen
    // share it; otherwise both prices around the day the nine-rank set begins.
    if (rowPrice_.cents) {
        price = euros(*rowPrice_.cents);
    } else if (firstDay_ != 0 && RowPrice::ofDay(firstDay_) == RowPrice::ofDay(lastDay_)) {
        price = euros(RowPrice::ofDay(firstDay_));
    } else {
        const int change = PrizeRanks::firstNineRankDay();
        price = Wording::arg(w.translate("BacktestWinnings", "%1 bis %2, %3 ab %4"),
                             {euros(RowPrice::ofDay(change - 1)), DayCount::format(change - 2),
                              euros(RowPrice::ofDay(change)), DayCount::format(change)});
    }
    return Wording::arg(w.translate("BacktestWinnings", "Preis je Reihe: %1"), {price});
}

// What the option "2nd tirage" cost and won, and its share of the winnings.
std::vector<std::string> BacktestWinnings::secondDrawLines(const Wording& w) const {
    // Without any call of addSecondDraw() the report has no second-draw lines.
    if (!playsSecondDraw_)
        return {};
    std::vector<std::string> lines;
    lines.push_back(Wording::arg(
        w.translate("BacktestWinnings",
                    "2nd tirage ab %1: %2 Reihen je %3 => %4; Gewinn %5 (%6 des Gewinns)"),
        {DayCount::format(SecondDraw::firstDay()), std::to_string(secondRowsPlayed_),
         euros(SlipPrice::kSecondDrawCents), euros(secondStakeCents_), euros(secondWinningsCents_),
         percentOf(static_cast<double>(secondWinningsCents_), winningsCents_)}));
    // The days follow the count after " - ", separated by commas.
    if (!daysWithoutSecondDraw_.empty()) {
        std::string without = Wording::arg(
            w.translate("BacktestWinnings", "Ziehungen ohne 2nd tirage (nicht gezählt): %1"),
            {std::to_string(daysWithoutSecondDraw_.size())});
        for (std::size_t i = 0; i < daysWithoutSecondDraw_.size(); ++i)
            without += (i == 0 ? " - " : ", ") + DayCount::format(daysWithoutSecondDraw_[i]);
        lines.push_back(std::move(without));
    }
    return lines;
}

std::vector<std::string> BacktestWinnings::reportLines(const Wording& w) const {
    std::vector<std::string> lines;
    lines.push_back(priceLine(w));
    lines.push_back(Wording::arg(
        w.translate("BacktestWinnings", "Einsatz: %1 Reihen in %2 Ziehungen => %3"),
        {std::to_string(rowsPlayed_), std::to_string(rounds_.size()), euros(stakeCents())}));
    lines.push_back(Wording::arg(
        w.translate("BacktestWinnings", "Gewinn: %1 => Rückfluss %2"),
        {euros(winningsCents_), percentOf(static_cast<double>(winningsCents_), stakeCents())}));
    for (std::string& line : secondDrawLines(w))
        lines.push_back(std::move(line));
    // This line appears only when some rank had no amount.
    if (unknownPayouts_ > 0)
        lines.push_back(
            Wording::arg(w.translate("BacktestWinnings",
                                     "Gewinnränge ohne bekannten Betrag (nicht mitgezählt): %1"),
                         {std::to_string(unknownPayouts_)}));
    // One simulation feeds both the band and the median-and-percentile line, so the two lines
    // describe the same players.
    const std::vector<std::int64_t> players = randomPlayers(kReportedPlayers);
    const Band band = bandOf(players);
    lines.push_back(Wording::arg(
        w.translate("BacktestWinnings",
                    "Zufällige Reihen, gleiche Ziehungen: erwartet %1 => Rückfluss %2, 95-%-Band "
                    "%3 bis %4"),
        {euros(std::llround(randomExpectedCents_)), percentOf(randomExpectedCents_, stakeCents()),
         euros(band.lowCents), euros(band.highCents)}));
    // The jackpots nobody won lift the mean: the middle player and the
    // rank among the players tell more.
    if (!rounds_.empty())
        lines.push_back(Wording::arg(
            w.translate("BacktestWinnings",
                        "Zufällige Reihen, mittlerer Spieler (Median): %1 => Rückfluss %2; der "
                        "Test liegt beim %3. Perzentil zufälliger Spieler"),
            {euros(band.medianCents), percentOf(static_cast<double>(band.medianCents), stakeCents()),
             std::to_string(percentileIn(players, winningsCents_))}));
    // This line is always written, with a count of 0 and no days when every draw had payouts.
    std::string without = Wording::arg(
        w.translate("BacktestWinnings", "Ziehungen ohne Gewinnquoten (nicht gezählt): %1"),
        {std::to_string(daysWithoutPayouts_.size())});
    for (std::size_t i = 0; i < daysWithoutPayouts_.size(); ++i)
        without += (i == 0 ? " - " : ", ") + DayCount::format(daysWithoutPayouts_[i]);
    lines.push_back(without);
    return lines;
}

} // namespace numora
