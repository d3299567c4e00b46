/*
 * Turns prize results into display text in the current language. amount formats a cent count in
 * the number format of the language shown, and rows, slipTotal, tipFileWins and importedPayouts
 * build their lines from it, so all their euro figures share one format. Every method is static
 * and reads the language code from QtTranslations on each call, so a text built before a language
 * change keeps the earlier format until it is built again. An empty result means there is nothing
 * to show.
 */
#include "numora/shell/ui/PrizeTexts.h"

#include "numora/draws/DayCount.h"
#include "numora/slip/RepeatedNumber.h"
#include "numora/texts/ui/QtWording.h"

#include "numora/shell/ui/ProcessFormats.h"
#include "numora/shell/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdlib>

namespace numora {

// Splits the cents into whole euros and a two-digit rest. Example: -12345 gives -123 and -45,
// which become "-123,45 €" in German; -5 gives 0 and -5, which become "-0,05 €".
QString PrizeTexts::amount(const std::optional<std::int64_t>& cents) {
    if (!cents)
        return QCoreApplication::translate("PrizeTexts", "Betrag unbekannt");
    // In the number format of the language shown: 2.000.000,00 or 2,000,000.00.
    const QLocale locale = ProcessFormats::numberLocale(QtTranslations::currentCode());
    // C++ keeps the dividend's sign here, so a negative amount gives a negative rest; llabs strips
    // that sign again below.
    const std::int64_t rest = *cents % 100;
    // The minus comes from the whole amount, not from the euro part, because the euro part is 0
    // for amounts above -1 €.
    const QString number = (*cents < 0 ? QString("-") : QString()) +
                           locale.toString(static_cast<qlonglong>(std::llabs(*cents / 100))) +
                           locale.decimalPoint() +
                           QString("%1").arg(std::llabs(rest), 2, 10, QChar('0'));
    return QCoreApplication::translate("PrizeTexts", "%1 €").arg(number);
}

// A ranked row wins over a repeated number: the repeated-number message, with the row counted from
// 1, is shown only for a row without a rank. A row with neither stays empty.
std::array<QString, TTippSchein::kRows> PrizeTexts::rows(const SlipWinnings& winnings) {
    std::array<QString, TTippSchein::kRows> texts;
    for (std::size_t row = 0; row < texts.size(); ++row)
        if (const auto& win = winnings.rows[row]; win && win->rank)
            texts[row] = QCoreApplication::translate("PrizeTexts", "Rang %1 · %2")
                             .arg(*win->rank)
                             .arg(amount(win->cents));
        else if (win && win->repeatedNumber)
            texts[row] = QString::fromStdString(RepeatedNumber::message(
                static_cast<int>(row) + 1, *win->repeatedNumber, QtWording()));
    return texts;
}

QString PrizeTexts::slipTotal(const SlipWinnings& winnings) {
    // Without a winning row there is no total, even when winnings holds other counts.
    if (winnings.winningRows == 0)
        return {};
    QString text = QCoreApplication::translate("PrizeTexts", "Gewinn des Scheins: %1")
                       .arg(amount(winnings.totalCents));
    // Wins whose amount is not known are counted after the total.
    if (winnings.unknownPayouts > 0)
        text += QCoreApplication::translate("PrizeTexts", " (Gewinne ohne bekannten Betrag: %1)")
                    .arg(winnings.unknownPayouts);
    return text;
}

// Repeated-number wins take TipFileWins' own wording. Other wins name the tip's day, the row and
// the rank, with the "2nd tirage" wording for second-draw wins. The lines are joined with
// newlines.
QString PrizeTexts::tipFileWins(const std::vector<TipFileWins::Win>& wins) {
    QStringList lines;
    for (const TipFileWins::Win& win : wins) {
        const QString day = QString::fromStdString(DayCount::format(win.day));
        if (win.repeatedNumber)
            lines << QString::fromStdString(TipFileWins::repeatedRowText(win, QtWording()));
        else
            lines << (win.secondDraw
                          ? QCoreApplication::translate(
                                "PrizeTexts", "Tipp vom %1, Reihe %2: 2nd tirage Rang %3 · %4")
                          : QCoreApplication::translate("PrizeTexts",
                                                        "Tipp vom %1, Reihe %2: Rang %3 · %4"))
                         .arg(day)
                         .arg(win.row)
                         .arg(win.rank)
                         .arg(amount(win.cents));
    }
    return lines.join('\n');
}

// The text is empty only when no payout was stored and there was no problem. Otherwise the stored
// count comes first, then a blank line, the problem count and one problem per line.
QString PrizeTexts::importedPayouts(const DrawImport::Summary& summary) {
    const std::vector<std::string> problems = summary.payoutProblems();
    if (summary.payoutsStored() == 0 && problems.empty())
        return {};
    QString text = QCoreApplication::translate("PrizeTexts", "Gewinnquoten gespeichert: %1")
                       .arg(summary.payoutsStored());
    if (!problems.empty()) {
        text += "\n\n" + QCoreApplication::translate("PrizeTexts", "Ohne Gewinnquoten (%1):")
                             .arg(problems.size());
        for (const std::string& problem : problems)
            text += "\n" + QString::fromStdString(problem);
    }
    return text;
}

} // namespace numora
