/*
 * Evaluates each five-number row of a slip against the second draw. The hits are counted for every
 * such row; a row that repeats a number is flagged and gets no rank, and any other row gets its
 * rank and payout from SecondDraw. Only ranked rows go into the totals, and markWinningRows later
 * paints their hit labels red from the stored result.
 */
#include "numora/slip/SecondDrawWinnings.h"

#include "numora/slip/RepeatedNumber.h"

namespace numora {

SecondDrawWinnings::RowWin SecondDrawWinnings::forRow(const std::array<int, 5>& numbers,
                                                      const SecondDraw& second) {
    RowWin win;
    win.hits = second.hits(numbers);
    // The hits stay set for a row with a repeat, so it still shows its hits but is never ranked or
    // paid.
    if (RepeatedNumber::in(numbers)) {
        win.repeatedNumber = true;
        return win;
    }
    win.rank = SecondDraw::rank(win.hits);
    if (win.rank)
        win.cents = second.payout(*win.rank);
    return win;
}

SecondDrawWinnings SecondDrawWinnings::evaluate(const TTippSchein& slip,
                                                const SecondDraw& second) {
    SecondDrawWinnings result;
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        const std::optional<std::array<int, 5>> numbers = slip.fiveNumbers(r);
        // A row without five numbers keeps an empty entry in rows, which markWinningRows skips.
        if (!numbers)
            continue;
        const RowWin win = forRow(*numbers, second);
        result.rows[static_cast<std::size_t>(r)] = win;
        if (!win.rank)
            continue;
        ++result.winningRows;
        // A ranked row whose payout is unknown still counts as a winning row but adds 0 cents to
        // the total.
        result.totalCents += win.cents.value_or(0);
    }
    return result;
}

bool SecondDrawWinnings::markWinningRows(TTippSchein& slip) const {
    bool changed = false;
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        const auto& win = rows[static_cast<std::size_t>(r)];
        Colour& colour = slip.row(r).hitsLabelColour;
        // A label that is already red is left alone, so the result is true only when at least one
        // label was newly coloured.
        if (!win || !win->rank || colour == Colour::Red)
            continue;
        colour = Colour::Red;
        changed = true;
    }
    return changed;
}

} // namespace numora
