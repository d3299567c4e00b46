/*
 * Builds the second draw's texts from its numbers, its wins and the slip's price. Amounts go
 * through PrizeTexts::amount, so they follow the same number format as the main draw's prizes.
 * Each function is static and returns an empty text where there is nothing to show.
 */
#include "numora/shell/ui/SecondDrawTexts.h"

#include "numora/shell/ui/PrizeTexts.h"

#include "numora/draws/DayCount.h"

#include <QCoreApplication>
#include <QStringList>

namespace numora {

// Each number is right-aligned to two places after a blank; 1, 4 and 19 give "  1  4 19".
QString SecondDrawTexts::drawLine(const SecondDraw& second) {
    QString numbers;
    for (std::uint8_t number : second.numbers)
        numbers += QString(" %1").arg(static_cast<int>(number), 2);
    return QCoreApplication::translate("SecondDrawTexts", "2nd tirage:%1").arg(numbers);
}

std::array<QString, TTippSchein::kRows>
SecondDrawTexts::rows(std::array<QString, TTippSchein::kRows> texts,
                      const SecondDrawWinnings& second) {
    for (std::size_t row = 0; row < texts.size(); ++row) {
        const auto& win = second.rows[row];
        // Rows without a ranked second-draw win keep the main draw's text unchanged.
        if (!win || !win->rank)
            continue;
        const QString result = QCoreApplication::translate("SecondDrawTexts", "2nd: Rang %1 · %2")
                                   .arg(*win->rank)
                                   .arg(PrizeTexts::amount(win->cents));
        // The separator is added only when the row already has a main-draw text.
        texts[row] = texts[row].isEmpty() ? result : texts[row] + " | " + result;
    }
    return texts;
}

// main is taken by value, so the caller's winnings stay unchanged. Each ranked second-draw row
// without cents counts as one more payout of unknown amount.
SlipWinnings SecondDrawTexts::bothDraws(SlipWinnings main, const SecondDrawWinnings& second) {
    main.totalCents += second.totalCents;
    main.winningRows += second.winningRows;
    for (const auto& win : second.rows)
        if (win && win->rank && !win->cents)
            ++main.unknownPayouts;
    return main;
}

// Example: 3 rows at 300 cents give "Preis: 3 × 3,00 € = 9,00 €". The two-argument arg fills %2
// and %3 in one pass, so the first amount's text is not searched for the third marker.
QString SecondDrawTexts::price(int rows, std::int64_t rowCents) {
    if (rows == 0)
        return {};
    return QCoreApplication::translate("SecondDrawTexts", "Preis: %1 × %2 = %3")
        .arg(rows)
        .arg(PrizeTexts::amount(rowCents), PrizeTexts::amount(rows * rowCents));
}

QString SecondDrawTexts::priceTotal(int rows, std::int64_t rowCents) {
    if (rows == 0)
        return {};
    return PrizeTexts::amount(rows * rowCents);
}

QString SecondDrawTexts::noChanceNumber() {
    return QCoreApplication::translate(
        "SecondDrawTexts", "Der 2nd tirage hat keine n° CHANCE: diese Statistik gibt es nur für "
                           "die Hauptziehung.");
}

// Days are formatted by DayCount and joined with ", ". No days gives an empty text.
QString SecondDrawTexts::storedWithout(const std::vector<int>& days) {
    if (days.empty())
        return {};
    QStringList dates;
    for (int day : days)
        dates << QString::fromStdString(DayCount::format(day));
    return QCoreApplication::translate("SecondDrawTexts",
                                       "Ohne 2nd tirage gespeichert (die Datei lässt ihn leer): %1")
        .arg(dates.join(", "));
}

} // namespace numora
