#pragma once

#include "numora/draws/SecondDraw.h"
#include "numora/slip/SecondDrawWinnings.h"
#include "numora/slip/SlipWinnings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace numora {

// The window's texts about the second draw ("2nd tirage"), in the language
// chosen: the draw line, each row's result on both draws, the slip's price.
class SecondDrawTexts {
public:
    // "2nd tirage:  1  4 19 22 48".
    static QString drawLine(const SecondDraw& second);
    // The main draw's texts of `mainTexts`, with " | 2nd: Rang 3 · 23,60 €"
    // added for each row that won on the second draw.
    static std::array<QString, TTippSchein::kRows>
    rows(std::array<QString, TTippSchein::kRows> mainTexts, const SecondDrawWinnings& second);
    // The slip's winnings on both draws, for its total.
    static SlipWinnings bothDraws(SlipWinnings main, const SecondDrawWinnings& second);
    // "Preis: 3 × 3,00 € = 9,00 €" (rows × a row's price); empty for a slip
    // without rows.
    static QString price(int rows, std::int64_t rowCents);
    // "9,00 €", the short form for a narrow window; empty for a slip without rows.
    static QString priceTotal(int rows, std::int64_t rowCents);
    // The status line for a chance-number statistic asked over the second draw.
    static QString noChanceNumber();
    // The draws stored without their second draw, which the file left empty;
    // empty when there are none.
    static QString storedWithout(const std::vector<int>& days);
};

} // namespace numora
