#pragma once

#include "numora/draws/DrawImport.h"
#include "numora/slip/SlipWinnings.h"
#include "numora/slip/TipFileWins.h"

#include <QString>
#include <array>
#include <vector>

namespace numora {

// The window's texts about prizes, in the language chosen: the slip's total
// for the status bar, the wins of the tip files after an update or an
// import, and what the import did with the payouts.
class PrizeTexts {
public:
    // "Rang 5 · 53,60 €" for each row that won; empty for the others.
    static std::array<QString, TTippSchein::kRows> rows(const SlipWinnings& winnings);
    // Empty when no row won.
    static QString slipTotal(const SlipWinnings& winnings);
    // One line per winning row: "Tipp vom 26.08.2026, Reihe 3: Rang 6 · 20,90 €".
    static QString tipFileWins(const std::vector<TipFileWins::Win>& wins);
    // Appended to the import's summary; empty for files without payouts.
    static QString importedPayouts(const DrawImport::Summary& summary);
    static QString amount(const std::optional<std::int64_t>& cents);
};

} // namespace numora
