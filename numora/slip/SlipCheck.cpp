/*
 * Compares tip rows with a draw and shows the result on the slip. Zettelcheck fills the public
 * result fields (hit count, hit positions, chance flag), which callers read right after calling
 * it. Komplettcheck runs checkRow over every row; checkRow parses, sorts and writes back the
 * numbers, calls Zettelcheck, then colours cells and labels from those fields. Trefferstatistik is
 * rebuilt by every Komplettcheck and clearHits, and the best-row score travels back through
 * checkRow's reference argument.
 */
#include "numora/slip/SlipCheck.h"

#include "numora/slip/CellValidation.h"
#include "numora/slip/RepeatedNumber.h"

#include <algorithm>
#include <optional>

namespace numora {

namespace {

// Turns a 0-based int index into a std::array subscript.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Whether drawn number `j` already stood at an earlier position of the draw.
bool drawnBefore(const AktuelleZiehung& draw, int j) {
    // Draw positions are 1-based here: for j = 3 this compares zahl(1) and zahl(2) with zahl(3),
    // and j = 1 always returns false.
    for (int earlier = 1; earlier < j; ++earlier)
        if (draw.zahl(earlier) == draw.zahl(j))
            return true;
    return false;
}

} // namespace

void SlipCheck::Zettelcheck(const AktuelleZiehung& draw, const std::array<std::string, 5>& zahlen,
                            const std::string& chance, const std::string& /*zusatz*/) {
    Uebereinstimmung = 0;
    ChanceTreffer = false;
    Zusatztreffer = false;
    TrefferPos.fill(false);
    for (int j = 1; j <= 5; ++j) {
        // A drawn number counts once, however often the tip holds it; a
        // damaged draw that holds a number twice counts it once as well.
        bool credited = drawnBefore(draw, j);
        for (int k = 0; k < 5; ++k) {
            const std::optional<int> tip = CellValidation::parseInteger(zahlen[at(k)]);
            // Every tip cell is parsed again for each drawn number, so a bad cell k ends the call
            // during j = 1, after only cells 0..k-1 were compared with the first drawn number; the
            // chance comparison below is then skipped and ChanceTreffer stays false.
            if (!tip)
                return;
            // Once a drawn number is credited, later cells holding it are passed over: a tip with
            // 14 in two cells and a drawn 14 marks only the earlier cell and counts one hit.
            if (!credited && *tip == draw.zahl(j)) {
                TrefferPos[at(k)] = true;
                ++Uebereinstimmung;
                credited = true;
            }
        }
    }
    const std::optional<int> tipChance = CellValidation::parseInteger(chance);
    if (tipChance && *tipChance == draw.chance())
        ChanceTreffer = true;
}

void SlipCheck::Zettelcheck(const AktuelleZiehung& draw, const std::array<int, 5>& zahlen,
                            int chance) {
    Uebereinstimmung = 0;
    ChanceTreffer = chance == draw.chance();
    Zusatztreffer = false;
    TrefferPos.fill(false);
    for (int j = 1; j <= 5; ++j) {
        if (drawnBefore(draw, j))
            continue;
        // std::find marks only the first tip position holding the drawn number, matching the
        // string overload.
        const auto hit = std::find(zahlen.begin(), zahlen.end(), draw.zahl(j));
        if (hit != zahlen.end()) {
            TrefferPos[static_cast<std::size_t>(hit - zahlen.begin())] = true;
            ++Uebereinstimmung;
        }
    }
}

int SlipCheck::Komplettcheck(TTippSchein& slip, const AktuelleZiehung& draw, bool autoPruefung) {
    // The counts are zeroed even when automatic checking is off; the slip is then left untouched
    // and the result is 0.
    for (auto& counters : Trefferstatistik)
        counters.fill(0);
    if (!autoPruefung)
        return 0;
    int best = 0;
    for (int r = 0; r < TTippSchein::kRows; ++r)
        checkRow(slip, r, draw, best);
    return best;
}

void SlipCheck::clearHits(TTippSchein& slip) {
    for (auto& counters : Trefferstatistik)
        counters.fill(0);
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        TTippSchein::Row& row = slip.row(r);
        row.hitsLabel.clear();
        row.hitsLabelColour = Colour::WindowText;
        row.cellColours.fill(Colour::Window);
    }
}

void SlipCheck::checkRow(TTippSchein& slip, int r, const AktuelleZiehung& draw, int& best) {
    TTippSchein::Row& row = slip.row(r);
    std::array<std::uint8_t, 5> numbers{};
    std::array<int, 5> values{};
    for (int k = 0; k < 5; ++k) {
        const std::optional<int> value = CellValidation::parseInteger(row.cells[at(k)]);
        if (!value) {
            // An unused or broken row: nothing to show, the sum label keeps its text.
            row.hitsLabel.clear();
            row.cellColours.fill(Colour::Window);
            return;
        }
        numbers[at(k)] = static_cast<std::uint8_t>(*value);
        values[at(k)] = *value;
    }
    // A row that repeats a number is shown with its hits but wins nothing.
    const bool playable = !RepeatedNumber::in(values);
    int sum = 0;
    for (std::uint8_t number : numbers)
        sum += number;
    row.sumLabel = std::to_string(sum);
    // Sorting before Zettelcheck and writing the sorted texts back keeps TrefferPos indices in
    // step with the cells they colour below.
    std::sort(numbers.begin(), numbers.end());
    std::array<std::string, 5> texts;
    for (int k = 0; k < 5; ++k) {
        texts[at(k)] = std::to_string(numbers[at(k)]);
        row.cells[at(k)] = texts[at(k)];
    }

    Zettelcheck(draw, texts, row.cells[TTippSchein::kChanceCell],
                row.cells[TTippSchein::kHiddenCell]);

    for (int k = 0; k < 5; ++k)
        row.cellColours[at(k)] = TrefferPos[at(k)] ? Colour::Lime : Colour::Window;
    row.hitsLabel = std::to_string(Uebereinstimmung);
    row.cellColours[TTippSchein::kChanceCell] = ChanceTreffer ? Colour::Red : Colour::Window;
    if (!playable) {
        row.hitsLabelColour = Colour::Black;
        return;
    }
    const int bonuses = (ChanceTreffer ? 1 : 0) + (Zusatztreffer ? 1 : 0);
    // Hits are at most 5 and bonuses at most 1, since Zusatztreffer is only ever cleared; 3 hits
    // with the chance increment Trefferstatistik[3][1].
    ++Trefferstatistik[at(Uebereinstimmung)][at(bonuses)];
    // 1 hit with the chance does not win, 0 hits with the chance does, and 2 or more hits win with
    // or without it.
    const bool wins = Uebereinstimmung > 1 || (Uebereinstimmung == 0 && ChanceTreffer);
    row.hitsLabelColour = wins ? Colour::Red : Colour::Black;
    if (wins && onWin)
        onWin();
    if (ChanceTreffer && (Uebereinstimmung == 0 || Uebereinstimmung == 5))
        row.hitsLabel += " + n°";
    // 3 hits with the chance score 301, above 300 for 3 hits without it and below 400 for 4 hits.
    best = std::max(best, Uebereinstimmung * 100 + (ChanceTreffer ? 1 : 0));
}

} // namespace numora
