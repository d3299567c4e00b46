/*
 * Turns a slip and a draw into a prize rank and amount for each row. evaluate reads each row's
 * five cells and skips incomplete rows. It records rows with a repeated number apart, compares the
 * rest through SlipCheck's Zettelcheck and turns their hit count into a RowWin with forHits.
 * refusals turns the recorded repeated-number rows into messages.
 */
#include "numora/slip/SlipWinnings.h"

#include "numora/slip/CellValidation.h"
#include "numora/slip/RepeatedNumber.h"
#include "numora/slip/SlipCheck.h"

namespace numora {

SlipWinnings::RowWin SlipWinnings::forHits(int hits, bool chanceHit, int day,
                                           const DrawPayouts* payouts) {
    // Without payouts the rank count comes from the draw day alone, and cents stays empty.
    const int rankCount = payouts ? payouts->rankCount : PrizeRanks::rankCountOn(day);
    RowWin win;
    win.rank = PrizeRanks::rank(rankCount, hits, chanceHit);
    win.hits = hits;
    win.chanceHit = chanceHit;
    if (win.rank && payouts)
        win.cents = payouts->payout(*win.rank);
    return win;
}

SlipWinnings SlipWinnings::evaluate(const TTippSchein& slip, const AktuelleZiehung& draw,
                                    const DrawPayouts* payouts) {
    SlipWinnings result;
    SlipCheck check;
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        const TTippSchein::Row& row = slip.row(r);
        std::array<std::string, 5> numbers;
        std::array<int, 5> values{};
        bool complete = true;
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            numbers[k] = row.cells[k];
            const std::optional<int> value = CellValidation::parseInteger(numbers[k]);
            complete = complete && value.has_value();
            values[k] = value.value_or(0);
        }
        if (!complete)
            continue;
        if (const std::optional<int> repeated = RepeatedNumber::in(values)) {
            // Aggregate order is rank, cents, repeatedNumber: such a row keeps 0 hits and no
            // chance hit, and adds nothing to the totals.
            result.rows[static_cast<std::size_t>(r)] = RowWin{std::nullopt, std::nullopt, repeated};
            continue;
        }
        check.Zettelcheck(draw, numbers, row.cells[TTippSchein::kChanceCell]);
        const RowWin win =
            forHits(check.Uebereinstimmung, check.ChanceTreffer, draw.day(), payouts);
        result.rows[static_cast<std::size_t>(r)] = win;
        // Every ranked row counts as winning; its amount goes into totalCents, or unknownPayouts
        // is raised when the amount is not known.
        if (!win.rank)
            continue;
        ++result.winningRows;
        if (win.cents)
            result.totalCents += *win.cents;
        else
            ++result.unknownPayouts;
    }
    return result;
}

std::vector<std::string> SlipWinnings::refusals(const Wording& wording) const {
    std::vector<std::string> texts;
    // Row numbers in the messages are 1-based: index 1 is reported as row 2.
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r] && rows[r]->repeatedNumber)
            texts.push_back(RepeatedNumber::message(static_cast<int>(r) + 1,
                                                    *rows[r]->repeatedNumber, wording));
    return texts;
}

} // namespace numora
