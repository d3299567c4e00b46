/*
 * Builds the notice texts for a draw update. forNewDraws pairs a one-line summary of the newest
 * new draw with one body line per tip file that won, and forFailures lists each source that
 * failed. Every visible string passes through Wording::translate, with Wording::arg filling its
 * numbered slots. asText flattens either notice into its summary and body lines.
 */
#include "numora/app/UpdateNotice.h"

#include "numora/draws/DayCount.h"
#include "numora/draws/EuroText.h"

#include <algorithm>
#include <map>

namespace numora {

namespace {

// Puts the separator between parts, never before the first part.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

} // namespace

// Needs a non-empty list; forNewDraws returns early on empty input before summary gets here. Among
// draws on the same day, the first one is kept.
const TZiehung& UpdateNotice::newest(const std::vector<TZiehung>& newDraws) {
    return *std::max_element(
        newDraws.begin(), newDraws.end(),
        [](const TZiehung& a, const TZiehung& b) { return a.day() < b.day(); });
}

std::optional<quellmar::Notice> UpdateNotice::forNewDraws(const std::vector<TZiehung>& newDraws,
                                                          const std::vector<TipFileWins::Win>& wins,
                                                          std::size_t tipFiles,
                                                          const Wording& wording) {
    if (newDraws.empty())
        return std::nullopt;
    // The click action and the open action carry the same translated label.
    const std::string open = wording.translate("UpdateNotice", "Öffnen");
    return quellmar::Notice{summary(newDraws, wording),
                            winLines(wins, tipFiles, wording),
                            {{kClickAction, open}, {kOpenAction, open}}};
}

std::string UpdateNotice::summary(const std::vector<TZiehung>& newDraws, const Wording& wording) {
    const TZiehung& draw = newest(newDraws);
    std::vector<std::string> numbers;
    for (std::uint8_t number : draw.Zahlen)
        numbers.push_back(std::to_string(number));
    std::string text = Wording::arg(wording.translate("UpdateNotice", "Loto %1 %2: %3 n° %4"),
                                    {weekday(draw.day(), wording), DayCount::format(draw.day()),
                                     joined(numbers, " "), std::to_string(draw.Chance)});
    // Counts the new draws beyond the one summarised: three new draws give further = 2 and the
    // suffix " + 2 weitere Ziehungen"; a single draw adds nothing.
    const std::size_t further = newDraws.size() - 1;
    if (further == 1)
        text += wording.translate("UpdateNotice", " + 1 weitere Ziehung");
    else if (further > 1)
        text += Wording::arg(wording.translate("UpdateNotice", " + %1 weitere Ziehungen"),
                             {std::to_string(further)});
    return text;
}

// The files in the order their wins came, each with its winning rows.
std::string UpdateNotice::winLines(const std::vector<TipFileWins::Win>& wins, std::size_t tipFiles,
                                   const Wording& wording) {
    std::vector<std::filesystem::path> files;
    std::map<std::filesystem::path, std::vector<std::string>> rows;
    // files keeps the order in which files were first seen, while rows collects each file's row
    // texts; the map alone would sort by path.
    for (const TipFileWins::Win& win : wins) {
        // A row that repeats a number is no Loto row and won nothing.
        if (win.repeatedNumber || win.rank == 0)
            continue;
        if (!rows.count(win.file))
            files.push_back(win.file);
        rows[win.file].push_back(rowText(win, wording));
    }
    // With no winning rows, the body reports how many tip files were checked instead, in singular
    // or plural wording.
    if (files.empty()) {
        if (tipFiles == 0)
            return wording.translate("UpdateNotice", "Keine Tippdatei zu den neuen Ziehungen");
        if (tipFiles == 1)
            return wording.translate("UpdateNotice", "Kein Gewinn in 1 Tippdatei");
        return Wording::arg(wording.translate("UpdateNotice", "Kein Gewinn in %1 Tippdateien"),
                            {std::to_string(tipFiles)});
    }
    std::vector<std::string> lines;
    for (const std::filesystem::path& file : files)
        lines.push_back(file.filename().string() + ": " + joined(rows[file], "; "));
    return joined(lines, "\n");
}

std::string UpdateNotice::rowText(const TipFileWins::Win& win, const Wording& wording) {
    // A chance hit appends "+ n°" to the hit count, e.g. 3 hits with the chance give "3 + n°".
    const std::string hits =
        win.chanceHit
            ? Wording::arg(wording.translate("UpdateNotice", "%1 + n°"), {std::to_string(win.hits)})
            : std::to_string(win.hits);
    // A missing amount is written as unknown rather than as zero.
    const std::string amount = win.cents ? EuroText::format(*win.cents, true) + " €"
                                         : wording.translate("UpdateNotice", "Betrag unbekannt");
    // Second-draw wins use a separate text that names the 2nd tirage.
    if (win.secondDraw)
        return Wording::arg(
            wording.translate("UpdateNotice", "Reihe %1 · 2nd tirage %2 · Rang %3 · %4"),
            {std::to_string(win.row), hits, std::to_string(win.rank), amount});
    return Wording::arg(wording.translate("UpdateNotice", "Reihe %1 · %2 · Rang %3 · %4"),
                        {std::to_string(win.row), hits, std::to_string(win.rank), amount});
}

std::string UpdateNotice::weekday(int day, const Wording& wording) {
    // Literal calls, so that the translation tools find every name.
    switch (DayCount::weekday(day)) {
    case 0:
        return wording.translate("UpdateNotice", "Sonntag");
    case 1:
        return wording.translate("UpdateNotice", "Montag");
    case 2:
        return wording.translate("UpdateNotice", "Dienstag");
    case 3:
        return wording.translate("UpdateNotice", "Mittwoch");
    case 4:
        return wording.translate("UpdateNotice", "Donnerstag");
    case 5:
        return wording.translate("UpdateNotice", "Freitag");
    default:
        return wording.translate("UpdateNotice", "Samstag");
    }
}

quellmar::Notice UpdateNotice::forFailures(const std::vector<Failure>& failures,
                                           const Wording& wording) {
    std::vector<std::string> lines;
    for (const Failure& failure : failures)
        lines.push_back(failureLine(failure, wording));
    // The closing line is added once when at least one failure has no end date, that is, when a
    // source could not be read at all.
    if (std::any_of(failures.begin(), failures.end(),
                    [](const Failure& failure) { return !failure.endsOn; }))
        lines.push_back(wording.translate("UpdateNotice", "Von dort wurde nichts gespeichert."));
    // The failure notice has no actions, only a summary and a body.
    return {wording.translate("UpdateNotice", "Loto: Aktualisierung fehlgeschlagen"),
            joined(lines, "\n"),
            {}};
}

std::string UpdateNotice::failureLine(const Failure& failure, const Wording& wording) {
    // A failure with an end date means the archive was read but stops at that draw, so the message
    // names the date instead of a reason.
    if (failure.endsOn)
        return Wording::arg(wording.translate("UpdateNotice",
                                              "Das Archiv %1 endet mit der Ziehung vom %2; der "
                                              "Lotteriebetreiber hat es vielleicht verlegt"),
                            {failure.address, DayCount::format(*failure.endsOn)});
    return Wording::arg(wording.translate("UpdateNotice", "%1 konnte nicht gelesen werden: %2"),
                        {failure.address, failure.reason});
}

std::string UpdateNotice::asText(const quellmar::Notice& notice) {
    return notice.summary + "\n" + notice.body + "\n";
}

} // namespace numora
