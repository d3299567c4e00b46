/*
 * Runs the back-test that puts each draw's numbers into row 1, compares them with earlier draws,
 * and plays them in the next draw. BitBtn19Click() asks the start question, a threshold and a row
 * price, selects the chosen draw, and then calls round() until the current draw reaches the moving
 * limit or the user stops. Each round writes the draw into row 1 and scans the draw file in
 * compareWithEarlier(), which counts hits into trefferFrueher_. It then steps to the next draw,
 * whose hits go into trefferNaechste_ and, while winnings_ is set, into the euros. At the end the
 * hit blocks, chance comparisons, euro lines and payout problems are saved and opened as the
 * report.
 */
#include "numora/analysis/DrawBacktest.h"

#include "common/ConversionError.h"
#include "numora/analysis/AnalysisWindow.h"
#include "numora/analysis/BacktestReport.h"
#include "numora/analysis/BacktestWinnings.h"
#include "numora/analysis/ChanceBaseline.h"
#include "numora/analysis/ReportOpener.h"
#include "numora/analysis/RowPrice.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFileReader.h"
#include "numora/draws/PayoutStore.h"
#include "numora/slip/CellValidation.h"
#include "numora/statistics/KeptChart.h"

#include <utility>

namespace numora {

namespace {

// Message table lines.
constexpr int kQuestionLine = 0;
constexpr int kQuestionEndLine = 1;
constexpr int kQuestionCaptionLine = 2;
constexpr int kThresholdCaptionLine = 3;
constexpr int kThresholdPromptLine = 4;
constexpr int kMatchLine = 5;
constexpr int kMatchEndLine = 6;
constexpr int kMatchCaptionLine = 7;
constexpr int kEarlierTitleLine = 8;
constexpr int kNextTitleLine = 9;

constexpr char kThresholdPreset[] = "5";
// The first limit lies this many days after the chosen draw.
constexpr int kFirstLimitDays = 10;
constexpr int kReportedHitClasses = 6;

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// The hourglass for the whole run, however it ends.
class Hourglass {
public:
    // Held as a local, the hourglass is switched off on every exit from the run, including early
    // returns and exceptions.
    explicit Hourglass(AnalysisWindow& window) : window_(window) { window_.busy(true); }
    ~Hourglass() { window_.busy(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    AnalysisWindow& window_;
};

void appendBlock(std::vector<std::string>& lines, const DrawBacktest::Treffer& treffer) {
    // Only hit classes 0..5 are listed, each as "k    =>count".
    for (int k = 0; k < kReportedHitClasses; ++k)
        lines.push_back(std::to_string(k) + "    =>" + std::to_string(treffer[at(k)]));
}

std::array<std::string, 5> cellTexts(const TTippSchein::Row& row) {
    return {row.cells[0], row.cells[1], row.cells[2], row.cells[3], row.cells[4]};
}

// Row 1 read once for the whole pass: the comparison with numbers gives the
// same result as with the cells' texts, without reading them for every draw.
struct RowNumbers {
    std::array<int, 5> zahlen{};
    int chance = 0;
};
// Any of the five cells that holds no integer makes the result empty, and compareWithEarlier()
// then compares the cells' texts instead.
std::optional<RowNumbers> rowNumbers(const TTippSchein::Row& row) {
    RowNumbers numbers;
    for (int c = 0; c < 5; ++c) {
        const std::optional<int> value = CellValidation::parseInteger(row.cells[at(c)]);
        if (!value)
            return std::nullopt; // the texts stop the comparison part-way
        numbers.zahlen[at(c)] = *value;
    }
    // A chance cell without a number never hits.
    numbers.chance = CellValidation::parseInteger(row.cells[TTippSchein::kChanceCell]).value_or(-1);
    return numbers;
}

// Copies the six reported classes into the array type ChanceBaseline expects.
ChanceBaseline::HitCounts hitCounts(const DrawBacktest::Treffer& treffer) {
    ChanceBaseline::HitCounts counts{};
    for (int k = 0; k < kReportedHitClasses; ++k)
        counts[at(k)] = treffer[at(k)];
    return counts;
}

} // namespace

DrawBacktest::DrawBacktest(CalculationParts parts, std::filesystem::path programmordner,
                           AnalysisWindow& window, ReportOpener& opener)
    : parts_(parts), programmordner_(std::move(programmordner)), window_(window), opener_(opener) {}

DrawBacktest::Outcome DrawBacktest::BitBtn19Click() {
    const MessageTable& m = parts_.messages;
    DrawDisplay& display = parts_.display;
    const int chosen = display.pickerDay();
    // Declining the opening question leaves the display, the slip and the last report as they
    // were.
    if (!window_.askYesNo(m.Meldung(kQuestionLine) + DayCount::format(chosen) +
                              m.Meldung(kQuestionEndLine),
                          m.Meldung(kQuestionCaptionLine)))
        return Outcome::NotStarted;
    const KeptChart keptChart(parts_.chart);
    display.ziehungWaehlen(chosen);
    window_.drawChanged();
    parts_.Komplettcheck();
    window_.slipChanged();
    window_.showTippTab();
    // The first limit follows the picker after the chosen draw is selected; each round replaces it
    // with the day of the newest draw in the file.
    int limit = display.pickerDay() + kFirstLimitDays;
    const std::string text = window_
                                 .askText(m.Meldung(kThresholdCaptionLine),
                                          m.Meldung(kThresholdPromptLine), kThresholdPreset)
                                 .value_or(kThresholdPreset);
    const std::optional<int> threshold = CellValidation::parseInteger(text);
    // A threshold that is not an integer throws before the counters, the report or the hourglass
    // are touched.
    if (!threshold)
        throw quellmar::ConversionError(text);
    const std::optional<RowPrice::Price> rowPrice = RowPrice::ask(window_, *rowPrice_);
    if (!rowPrice)
        return Outcome::NotStarted;

    const Hourglass hourglass(window_);
    // The counters and the report are reset only here, so a run that never started keeps the
    // previous report.
    trefferFrueher_ = {};
    trefferNaechste_ = {};
    report_.clear();
    const PayoutTable payouts = PayoutStore(parts_.drawFile.folder()).load();
    BacktestWinnings winnings(payouts, *rowPrice);
    // winnings_ points at this local only while the run lasts; Forget's destructor sets it back to
    // null on every exit, so round() outside a run finds it null.
    winnings_ = &winnings;
    const struct Forget {
        BacktestWinnings*& winnings;
        ~Forget() { winnings = nullptr; }
    } forget{winnings_};
    // The first draw is compared with the draws from the chosen date up to
    // itself, that is with none; every later one with those from Startdatum.
    int scratchStart = chosen;
    // Ends when no draw is current or the current day reaches the limit; a false round is a stop
    // or a refused match, and then no report is written.
    while (display.hasCurrent() && display.aktuelleZiehung().day() < limit)
        if (!round(scratchStart, limit, *threshold))
            return Outcome::Stopped;
    const Wording& wording = window_.wording();
    report_ = reportLines(m, trefferFrueher_, trefferNaechste_, wording);
    // In euros: each draw's numbers played once in the draw after it.
    report_.push_back(
        wording.translate("DrawBacktest", "Jede Ziehung in der nächsten Ziehung gespielt:"));
    const std::vector<std::string> euroLines = winnings.reportLines(wording);
    report_.insert(report_.end(), euroLines.begin(), euroLines.end());
    // Problems the payout table reported while loading close the report.
    report_.insert(report_.end(), payouts.problems().begin(), payouts.problems().end());
    BacktestReport::saveAndOpen(programmordner_, report_, opener_, window_);
    return Outcome::Reported;
}

bool DrawBacktest::round(int& scratchStart, int& limit, int threshold) {
    DrawDisplay& display = parts_.display;
    parts_.slip.clearUnlockedRows();
    const AktuelleZiehung current = display.aktuelleZiehung();
    TZiehung draw;
    draw.Datum = current.Datum;
    for (int k = 1; k <= 5; ++k)
        draw.Zahlen[at(k - 1)] = static_cast<std::uint8_t>(current.zahl(k));
    draw.Chance = static_cast<std::uint8_t>(current.chance());
    draw.Frei15 = static_cast<std::uint8_t>(current.Werte[8]);
    putIntoRowOne(draw);
    window_.showStatus(0, DayCount::format(limit));
    window_.showStatus(1, DayCount::format(current.day()));
    // Lets the window handle input, so a stop pressed meanwhile is seen here; the stop is checked
    // once per round, before the pass over the file.
    window_.processEvents();
    if (stopRequested_)
        return false;

    const int end = display.pickerDay();
    // newest starts at the current limit, so a draw file without draws leaves the limit unchanged.
    int newest = limit;
    if (!compareWithEarlier(scratchStart, end, threshold, newest))
        return false;
    limit = newest;
    // After the step the check is recomputed, so Uebereinstimmung and ChanceTreffer give row 1's
    // result in the next draw.
    display.next();
    window_.drawChanged();
    parts_.Komplettcheck();
    window_.slipChanged();
    // The newest draw is "next" to itself: a round no one could have played,
    // left out of the comparison with the next draw as of the euros.
    const int nextDay = display.aktuelleZiehung().day();
    if (nextDay > current.day()) {
        ++trefferNaechste_[at(parts_.check.Uebereinstimmung)];
        // Outside a run of BitBtn19Click() winnings_ is null and only the hit count is kept.
        if (winnings_) {
            winnings_->addRow(nextDay, parts_.check.Uebereinstimmung, parts_.check.ChanceTreffer);
            if (parts_.slip.playsSecondDraw())
                winnings_->addSecondDraw(nextDay, parts_.slip);
        }
    }
    scratchStart = parts_.Startdatum;
    return true;
}

// The five numbers go to columns 0..4, then the chance and hidden cells are set; the window is
// told once, after all cells.
void DrawBacktest::putIntoRowOne(const TZiehung& draw) {
    TTippSchein& slip = parts_.slip;
    for (int c = 0; c < 5; ++c)
        slip.setCell(0, c, std::to_string(draw.Zahlen[at(c)]));
    slip.setCell(0, TTippSchein::kChanceCell, std::to_string(draw.Chance));
    slip.setCell(0, TTippSchein::kHiddenCell, std::to_string(draw.Frei15));
    window_.slipChanged();
}

// One pass over the draw file; `newest` becomes the date of its last draw.
// False when the user did not want to go on after a match.
bool DrawBacktest::compareWithEarlier(int scratchStart, int end, int threshold, int& newest) {
    const MessageTable& m = parts_.messages;
    DrawDisplay& display = parts_.display;
    const TTippSchein::Row& row = parts_.slip.row(0);
    const std::optional<RowNumbers> numbers = rowNumbers(row);
    DrawFileReader reader(parts_.drawFile.path());
    while (std::optional<TZiehung> draw = reader.next()) {
        newest = draw->day();
        // The range is half-open: a draw dated `end` is not compared, while every draw read still
        // moves `newest`.
        if (draw->Datum < scratchStart || draw->Datum >= end)
            continue;
        display.loadAktuelleZiehung(*draw);
        SlipCheck& check = parts_.check;
        // The parsed numbers are used when all five cells are integers, the raw texts otherwise.
        if (numbers)
            check.Zettelcheck(display.aktuelleZiehung(), numbers->zahlen, numbers->chance);
        else
            check.Zettelcheck(display.aktuelleZiehung(), cellTexts(row),
                              row.cells[TTippSchein::kChanceCell]);
        ++trefferFrueher_[at(check.Uebereinstimmung)];
        // A match at or above the threshold asks whether to go on; answering No ends the run as
        // stopped.
        if (check.Uebereinstimmung >= threshold &&
            !window_.askYesNo(m.Meldung(kMatchLine) + DayCount::format(draw->day()) +
                                  m.Meldung(kMatchEndLine),
                              m.Meldung(kMatchCaptionLine)))
            return false;
    }
    return true;
}

// Two hit blocks, earlier draws and next draw, separated by a line holding one space, then each
// block's comparison with random rows.
std::vector<std::string> DrawBacktest::reportLines(const MessageTable& m, const Treffer& frueher,
                                                   const Treffer& naechste, const Wording& w) {
    std::vector<std::string> lines;
    lines.push_back(m.Meldung(kEarlierTitleLine));
    appendBlock(lines, frueher);
    lines.emplace_back(" ");
    lines.push_back(m.Meldung(kNextTitleLine));
    appendBlock(lines, naechste);
    for (const auto& [what, treffer] :
         {std::pair{
              w.translate("DrawBacktest", "Mittlere Treffer je Vergleich mit früheren Ziehungen"),
              &frueher},
          std::pair{
              w.translate("DrawBacktest", "Mittlere Treffer je Vergleich mit der nächsten Ziehung"),
              &naechste}})
        for (std::string& line : ChanceBaseline::comparisonLines(what, hitCounts(*treffer), w))
            lines.push_back(std::move(line));
    return lines;
}

} // namespace numora
