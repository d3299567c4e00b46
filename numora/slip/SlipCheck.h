#pragma once

#include "numora/draws/AktuelleZiehung.h"
#include "numora/slip/TTippSchein.h"

#include <array>
#include <functional>
#include <string>

namespace numora {

// Compares tips with a draw. Zettelcheck is the comparison primitive of the
// whole program; Komplettcheck checks the twelve rows of the slip, marks the
// hits in the grid and returns the best result.
class SlipCheck {
public:
    // Results of the last Zettelcheck.
    int Uebereinstimmung = 0;
    std::array<bool, 5> TrefferPos{};
    bool ChanceTreffer = false;
    // Second bonus flag: cleared by every comparison and never set.
    bool Zusatztreffer = false;
    // Rows of the last Komplettcheck by [hits 0..6][0 = no bonus, 1 = one, 2 = both].
    std::array<std::array<int, 3>, 7> Trefferstatistik{};

    // Started for every winning row; the UI plays the hit sound asynchronously.
    std::function<void()> onWin;

    // Compares five number texts and a chance text with `draw`. A text that is
    // not an integer ends the comparison there, keeping what was counted. The
    // seventh text is accepted and never read.
    void Zettelcheck(const AktuelleZiehung& draw, const std::array<std::string, 5>& zahlen,
                     const std::string& chance, const std::string& zusatz = {});
    void Zettelcheck(const AktuelleZiehung& draw, const std::array<int, 5>& zahlen, int chance);

    // Checks every row of `slip` against `draw` when `autoPruefung` is set;
    // returns the best row as hits * 100 + (1 with the chance), else 0. A
    // row that repeats a number shows its hits but wins nothing: no red
    // font, no sound, no count in Trefferstatistik, not the best row.
    int Komplettcheck(TTippSchein& slip, const AktuelleZiehung& draw, bool autoPruefung);
    // There is no draw to check against: every row loses its hit colours and
    // hits label, and the counts are zero. The sum labels stay.
    void clearHits(TTippSchein& slip);

private:
    void checkRow(TTippSchein& slip, int r, const AktuelleZiehung& draw, int& best);
};

} // namespace numora
