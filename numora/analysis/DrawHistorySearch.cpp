/*
 * Compares the twelve slip rows with every draw of the Startdatum-to-Enddatum window in the draw
 * file, and stops to ask whether to go on when a row reaches the entered number of hits.
 * SpeedButton4Click asks for the threshold first, then reads the file draw by draw. For each draw
 * inside the window, showDraw makes it the current draw and builds its text lines, and compareRows
 * checks and labels each row against it. A non-Yes answer ends the search at once. Otherwise the
 * cleared chart gets its twelve empty bars at the end.
 */
#include "numora/analysis/DrawHistorySearch.h"

#include "common/ConversionError.h"
#include "numora/analysis/AnalysisWindow.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFileReader.h"
#include "numora/slip/CellValidation.h"
#include "numora/statistics/Statistikfenster.h"

namespace numora {

namespace {

// Message table lines.
constexpr int kThresholdCaptionLine = 48;
constexpr int kThresholdPromptLine = 49;
constexpr int kFoundLine = 50;
constexpr int kGoOnLine = 51;
constexpr int kFoundCaptionLine = 52;

// The questions of rows 2 to 12 were never part of the message table.
constexpr char kOtherRowsFound[] = "Ein Treffer am  ";
constexpr char kOtherRowsGoOn[] = " gefunden. Weiter?";
constexpr char kOtherRowsCaption[] = "Ziehung gefunden";

constexpr int kChartBars = 12;

} // namespace

DrawHistorySearch::DrawHistorySearch(CalculationParts parts, AnalysisWindow& window)
    : parts_(parts), window_(window) {}

DrawHistorySearch::Outcome DrawHistorySearch::SpeedButton4Click() {
    // The threshold is parsed before the reader exists, so an entry like "abc" throws without
    // touching the hit count, the chart or the slip labels.
    const int threshold = askThreshold();
    const Statistikfenster window(parts_.Startdatum, parts_.Enddatum(),
                                  Statistikfenster::Start::Inclusive);
    parts_.check.Uebereinstimmung = 0;
    parts_.chart.clear();
    DrawFileReader reader(parts_.drawFile.path());
    // Draws outside the window are skipped, not ended on, so the whole file is read; the loop ends
    // when next() yields no draw.
    while (std::optional<TZiehung> draw = reader.next()) {
        if (!window.contains(*draw))
            continue;
        if (!compareRows(*draw, threshold)) {
            window_.slipChanged();
            // A stopped search leaves the chart cleared and without bars.
            return Outcome::Stopped;
        }
    }
    // One bar per row; nothing was ever counted into them.
    for (int x = 0; x < kChartBars; ++x)
        parts_.chart.addBar(x, 0);
    window_.slipChanged();
    return Outcome::Completed;
}

int DrawHistorySearch::askThreshold() const {
    const MessageTable& m = parts_.messages;
    // A cancelled dialog falls back to the same preset, "7" with CheckBox31 and "5" without.
    const std::string preset = parts_.parameters.CheckBox31 ? "7" : "5";
    const std::string text =
        window_.askText(m.Meldung(kThresholdCaptionLine), m.Meldung(kThresholdPromptLine), preset)
            .value_or(preset);
    const std::optional<int> threshold = CellValidation::parseInteger(text);
    if (!threshold)
        throw quellmar::ConversionError(text);
    return *threshold;
}

// False when a question was answered with anything but Yes.
bool DrawHistorySearch::compareRows(const TZiehung& draw, int threshold) {
    showDraw(draw);
    SlipCheck& check = parts_.check;
    const AktuelleZiehung& current = parts_.display.aktuelleZiehung();
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        TTippSchein::Row& row = parts_.slip.row(r);
        // Each row is checked as its five number cells plus the chance and hidden cells against
        // the draw just loaded by showDraw.
        check.Zettelcheck(current,
                          {row.cells[0], row.cells[1], row.cells[2], row.cells[3], row.cells[4]},
                          row.cells[TTippSchein::kChanceCell], row.cells[TTippSchein::kHiddenCell]);
        // The label takes the count before the row-1 chance bonus, while the colour and threshold
        // use the raised count. For example, with CheckBox31, row 1 with 4 hits and a chance hit
        // shows "4 + n°" in red and meets a threshold of 5.
        row.hitsLabel = std::to_string(check.Uebereinstimmung);
        // With CheckBox31 the chance number counts as one more hit, in row 1 only.
        if (r == 0 && parts_.parameters.CheckBox31 && check.ChanceTreffer)
            ++check.Uebereinstimmung;
        row.hitsLabelColour =
            check.Uebereinstimmung > 1 || check.ChanceTreffer ? Colour::Red : Colour::Black;
        if (check.ChanceTreffer)
            row.hitsLabel += " + n°";
        if (check.Uebereinstimmung < threshold)
            continue;
        // The slip and the draw lines are refreshed only for a row that reaches the threshold, so
        // the question shows the matching draw.
        window_.slipChanged();
        window_.showDrawLines(label29_, label13_);
        const MessageTable& m = parts_.messages;
        const std::string date = DayCount::format(draw.day());
        // Row 1 asks with message table lines, and the other rows with the fixed German texts.
        const bool goOn =
            r == 0 ? window_.askYesNo(m.Meldung(kFoundLine) + "  " + date + " . " +
                                          m.Meldung(kGoOnLine),
                                      m.Meldung(kFoundCaptionLine))
                   : window_.askYesNo(kOtherRowsFound + date + kOtherRowsGoOn, kOtherRowsCaption);
        if (!goOn)
            return false;
    }
    return true;
}

// The search writes its own draw line: two blanks before each number and
// "  n°: " before the chance number.
void DrawHistorySearch::showDraw(const TZiehung& draw) {
    DrawDisplay& display = parts_.display;
    display.loadAktuelleZiehung(draw);
    std::string line = display.drawLine(draw, DrawLineForm::LaterRecord);
    // The line is cut at its last " n°:" and rebuilt with two blanks and the draw's own chance
    // number.
    line.erase(line.rfind(" n°:"));
    label29_ = line + "  n°: " + std::to_string(draw.Chance);
    label13_ = display.crossSumLine(draw, DrawLineForm::FirstRecord);
}

} // namespace numora
