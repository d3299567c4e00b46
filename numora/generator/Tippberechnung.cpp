/*
 * Runs one slip calculation from the click to the restored window. Label28Click either stops a
 * running run or calls begin, which saves the parameters the run may loosen, and then calculate.
 * calculate fetches the three recent draws, builds the weighted pool and fills the rows through
 * calculateRows. Each attempt spends one unit of the budget shared by all rows, draws five
 * distinct numbers and a chance number, and checks them against earlier rows and RowRules. restore
 * puts back the saved parameters, the flags, the generator state and the caption whenever a run
 * ends.
 */
#include "numora/generator/Tippberechnung.h"

#include "common/ConversionError.h"
#include "numora/generator/ChanceChoice.h"
#include "numora/generator/NumberWeighting.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/generator/RowRules.h"
#include "numora/generator/TippberechnungWindow.h"
#include "numora/generator/Zahlenpool.h"
#include "numora/generator/Zahlenwahl.h"
#include "numora/slip/CellValidation.h"

#include <algorithm>
#include <optional>

namespace numora {

namespace {

// Message table lines.
constexpr int kTippLine = 29;
constexpr int kBeginLine = 41;
constexpr int kStoppenLine = 42;
constexpr int kBudgetUsedUpLine = 58;
constexpr int kCalculatedLine = 59;

constexpr char kPoolTooSmall[] = "Der Zahlenpool enthält weniger als 5 verschiedene Zahlen";

// The history limits are loosened this many attempts before the budget ends.
constexpr int kRelaxHistoryScan = 20000;
constexpr int kRelaxRecentDraws = 10000;
constexpr int kRelaxRecentDrawsMore = 5000;
// A match count no draw reaches without the chance number: the history scan rejects nothing.
constexpr int kNoHistoryScan = 6;
// Rows 1 and 2 are always drawn under the limits as set.
constexpr int kFirstRelaxedRow = 3;

int common(const std::array<std::uint8_t, 5>& a, const std::array<std::uint8_t, 5>& b) {
    int count = 0;
    for (std::uint8_t x : a)
        count += static_cast<int>(std::count(b.begin(), b.end(), x));
    return count;
}

// Separates the cross sum in the status text of row r.
std::string statusSeparator(int r, int chance) {
    switch (r) {
    case 2:
    case 4:
        return "   CS: ";
    case 3:
        return "    CS: ";
    case 7:
    case 9:
        return "  J:" + std::to_string(chance) + "  CS: ";
    default:
        return "  CS: ";
    }
}

} // namespace

Tippberechnung::Tippberechnung(CalculationParts parts, TippberechnungWindow& window,
                               RandomGenerator& random, StatisticsView& view)
    : parts_(parts), window_(window), random_(random), view_(view) {}

Tippberechnung::Outcome Tippberechnung::Label28Click() {
    // The caption is taken only while it is empty, before the first run changes it to the stop
    // text, so the stop text is never stored as the caption to restore.
    if (parts_.BerechnenCaption.empty())
        parts_.BerechnenCaption = window_.caption();
    // This branch is reached through processEvents inside a running attempt. Setting the caption
    // back makes running() false, and the running loop then ends and finishes on its own.
    if (running()) {
        window_.setCaption(parts_.BerechnenCaption);
        return Outcome::StopRequested;
    }
    begin();
    // Any exception passes through restore, so the loosened parameters and the stop caption do not
    // outlive the run.
    try {
        return calculate();
    } catch (...) {
        restore();
        throw;
    }
}

bool Tippberechnung::running() const {
    return window_.caption() == parts_.messages.Meldung(kStoppenLine);
}

void Tippberechnung::begin() {
    window_.setCaption(parts_.messages.Meldung(kStoppenLine));
    random_.beginCalculation();
    parts_.AutoPruefung = false;
    const TBerechnungsParameter& p = parts_.parameters;
    // The budget is read once at the start and does not change during the run.
    maxLaeufe_ = p.MaxLaeufe();
    laeufe_ = 0;
    // Only the values that loosenHalfway and relax change are saved, and restore writes back
    // exactly these.
    savedCheckBox8_ = p.CheckBox8;
    savedUpDown4_ = p.UpDown4.position();
    savedUpDown5_ = p.UpDown5.position();
    savedUpDown6_ = p.UpDown6.position();
    savedUpDown6Maximum_ = p.UpDown6.maximum();
    window_.busy(true);
}

Tippberechnung::Outcome Tippberechnung::calculate() {
    const RecentDraws recent = fetchRecentDraws();
    parts_.slip.clearUnlockedRows();
    window_.slipChanged();
    written_ = {};
    Zahlenpool pool = NumberWeighting(parts_, recent, view_, [this](const std::string& text) {
                          window_.showStatus(text);
                      }).build();
    // The list is shown before the size check, so a pool rebuilt from the list is the one that
    // gets checked.
    if (parts_.parameters.CheckBox20 && !chooseFromList(pool)) {
        restore();
        return Outcome::Cancelled;
    }
    if (!pool.canCompleteRow()) {
        // Drawing from it would never complete a row.
        finish(kPoolTooSmall);
        return Outcome::PoolTooSmall;
    }
    window_.showStatus(parts_.messages.Meldung(kBeginLine));
    candidate_ = {};
    parts_.BerechnungLaeuft = true;
    window_.showTippTab();
    RowRules rules(parts_, recent);
    ChanceChoice chance(parts_, random_, view_);
    calculateRows(pool, rules, chance);
    // The budget counts as used up whenever laeufe_ reached maxLaeufe_, even if the final attempt
    // was accepted.
    const bool budgetUsedUp = laeufe_ >= maxLaeufe_;
    finish(parts_.messages.Meldung(budgetUsedUp ? kBudgetUsedUpLine : kCalculatedLine));
    return budgetUsedUp ? Outcome::BudgetUsedUp : Outcome::Calculated;
}

// The number choice list shows the pool; "&Rechnen" builds it again from the
// list, OK keeps it, anything else ends the calculation.
bool Tippberechnung::chooseFromList(Zahlenpool& pool) {
    Zahlenwahl own;
    // A list set through setZahlenwahl keeps its state across calculations. Otherwise a local list
    // lives only for this call.
    Zahlenwahl& list = zahlenwahl_ ? *zahlenwahl_ : own;
    list.showPool(pool, parts_.messages);
    window_.busy(false);
    const Zahlenwahl::Ergebnis result = window_.showZahlenwahl(list);
    window_.busy(true);
    if (result == Zahlenwahl::Ergebnis::Rechnen)
        pool = list.rebuildPool();
    return result != Zahlenwahl::Ergebnis::Abbruch;
}

RecentDraws Tippberechnung::fetchRecentDraws() {
    DrawDisplay& display = parts_.display;
    const int enddatum = display.pickerDay();
    RecentDraws recent;
    display.ziehungWaehlen(enddatum);
    recent.LetzteZiehung = display.aktuelleZiehung();
    // The end date's draw is taken first, and each previous() steps one draw further back.
    display.previous();
    recent.VorletzteZiehung = display.aktuelleZiehung();
    display.previous();
    recent.VorvorletzteZiehung = display.aktuelleZiehung();
    // The picker and the current draw are set back to the end date, because previous() moved them
    // two draws back.
    display.setPickerDay(enddatum);
    display.ziehungWaehlen(enddatum);
    window_.drawChanged();
    return recent;
}

void Tippberechnung::calculateRows(const Zahlenpool& pool, RowRules& rules, ChanceChoice& chance) {
    for (int r = 1; r <= TTippSchein::kRows; ++r) {
        const int row = r - 1;
        candidate_.Zahlen = {};
        if (parts_.slip.isLocked(row)) {
            candidate_ = lockedRow(row);
            writeRow(row, true);
            continue;
        }
        // A row that was not drawn, or whose attempt used the last unit of the budget, is written
        // from a default-constructed row.
        if (!calculateRow(r, pool, rules, chance) || laeufe_ >= maxLaeufe_)
            candidate_ = {};
        std::sort(candidate_.Zahlen.begin(), candidate_.Zahlen.end());
        writeRow(row, false);
    }
}

bool Tippberechnung::calculateRow(int r, const Zahlenpool& pool, RowRules& rules,
                                  ChanceChoice& chance) {
    // Rows beyond AnzahlReihen cost no attempts and are written empty by calculateRows.
    if (laeufe_ >= maxLaeufe_ || r > parts_.parameters.AnzahlReihen())
        return false;
    while (laeufe_ < maxLaeufe_ && running())
        if (attempt(r, pool, rules, chance))
            return true;
    return false;
}

// Drawing leaves the pool as it is, so a rejected attempt has no pool to
// restore.
bool Tippberechnung::attempt(int r, const Zahlenpool& pool, RowRules& rules, ChanceChoice& chance) {
    // Events are handled before every attempt, so a stop click takes effect between attempts.
    window_.processEvents();
    // A stop clicked just now ends the row before it is drawn: completed
    // anyway, it would have no chance number of its own.
    if (!running())
        return false;
    // The attempt is counted before the loosening checks, so each threshold compares against a
    // count that includes this attempt.
    ++laeufe_;
    loosenHalfway();
    if (r >= kFirstRelaxedRow)
        relax();
    drawNumbers(pool);
    chance.choose(candidate_);
    // The numbers are sorted before the tests, because the pair and run-of-three rules compare
    // neighbouring entries.
    std::sort(candidate_.Zahlen.begin(), candidate_.Zahlen.end());
    window_.showStatus(attemptStatus(r));
    const bool accepted =
        (r < 2 || fitsEarlierRows(r)) && rules.check(candidate_) == RowRules::Verdict::Accepted;
    if (!accepted)
        candidate_ = {};
    return accepted;
}

void Tippberechnung::loosenHalfway() {
    // From half the budget on, pairs are no longer forced.
    if (laeufe_ * 2 != maxLaeufe_)
        return;
    parts_.parameters.CheckBox8 = false;
    window_.parametersChanged();
}

void Tippberechnung::relax() {
    TBerechnungsParameter& p = parts_.parameters;
    // Each step fires on one exact count. With a budget of 100000, UpDown6 becomes 6 at attempt
    // 80000, UpDown4/UpDown5 become 1/2 at 90000 and 2/3 at 95000. A budget below 20000 never
    // reaches the first step.
    if (laeufe_ == maxLaeufe_ - kRelaxHistoryScan) {
        // The settings cap the count at 5 without CheckBox31; the scan must
        // still go, so the count may reach 6 for the rest of the run.
        p.UpDown6.setMaximum(std::max(p.UpDown6.maximum(), kNoHistoryScan));
        p.UpDown6.setPosition(kNoHistoryScan);
    } else if (laeufe_ == maxLaeufe_ - kRelaxRecentDraws) {
        p.UpDown5.setPosition(2);
        p.UpDown4.setPosition(1);
    } else if (laeufe_ == maxLaeufe_ - kRelaxRecentDrawsMore) {
        p.UpDown5.setPosition(3);
        p.UpDown4.setPosition(2);
    } else {
        return;
    }
    window_.parametersChanged();
}

void Tippberechnung::drawNumbers(const Zahlenpool& pool) {
    std::size_t position = 0;
    // The loop runs until the fifth slot is filled, redrawing zeros and numbers already taken for
    // this row. It relies on the canCompleteRow check made in calculate.
    while (candidate_.Zahlen[4] == 0) {
        const auto number = static_cast<std::uint8_t>(pool.drawEntry(random_));
        const auto drawn = candidate_.Zahlen.begin() + static_cast<std::ptrdiff_t>(position);
        if (number != 0 && std::find(candidate_.Zahlen.begin(), drawn, number) == drawn)
            candidate_.Zahlen[position++] = number;
    }
}

bool Tippberechnung::fitsEarlierRows(int r) const {
    const TBerechnungsParameter& p = parts_.parameters;
    const int most = p.UpDown3.position();
    const int least = p.UpDown9.position();
    // Starts above any possible overlap of five numbers. The loop runs at least once because this
    // is called only from row 2 on.
    int smallest = 6;
    int largest = 0;
    for (int k = 0; k < r - 1; ++k) {
        const int overlap = common(candidate_.Zahlen, written_[static_cast<std::size_t>(k)]);
        // CheckBox27 bounds each single overlap. CheckBox3 and CheckBox24 test only the smallest
        // and largest overlap. For example, with most = 2, overlaps {3,1} pass CheckBox3 but fail
        // CheckBox27.
        if (p.CheckBox27 && (overlap > most || overlap < least))
            return false;
        smallest = std::min(smallest, overlap);
        largest = std::max(largest, overlap);
    }
    return !(p.CheckBox3 && smallest > most) && !(p.CheckBox24 && largest < least);
}

TTippReihe Tippberechnung::lockedRow(int r) const {
    std::array<int, TTippSchein::kCells> values{};
    for (int c = 0; c < TTippSchein::kCells; ++c) {
        const std::string& text = parts_.slip.cell(r, c);
        const std::optional<int> value = CellValidation::parseInteger(text);
        // An empty chance or hidden cell is how the grid shows the value 0.
        if (value)
            values[static_cast<std::size_t>(c)] = *value;
        else if (c < TTippSchein::kChanceCell || !text.empty())
            throw quellmar::ConversionError(text);
    }
    TTippReihe reihe;
    for (std::size_t c = 0; c < reihe.Zahlen.size(); ++c)
        reihe.Zahlen[c] = static_cast<std::uint8_t>(values[c]);
    reihe.Chance = static_cast<std::uint8_t>(values[TTippSchein::kChanceCell]);
    reihe.Zusatzwert = static_cast<std::uint8_t>(values[TTippSchein::kHiddenCell]);
    reihe.Gesperrt = true;
    return reihe;
}

void Tippberechnung::writeRow(int r, bool locked) {
    TTippSchein& slip = parts_.slip;
    for (std::size_t c = 0; c < candidate_.Zahlen.size(); ++c)
        slip.setCell(r, static_cast<int>(c), std::to_string(candidate_.Zahlen[c]));
    slip.setCell(r, TTippSchein::kChanceCell, std::to_string(candidate_.Chance));
    slip.setCell(r, TTippSchein::kHiddenCell, std::to_string(candidate_.Zusatzwert));
    // Locked rows keep the sum label they already show.
    if (!locked)
        slip.row(r).sumLabel = std::to_string(candidate_.Quersumme());
    // Every row, locked or drawn, is remembered here for the overlap tests of later rows.
    written_[static_cast<std::size_t>(r)] = candidate_.Zahlen;
    window_.slipChanged();
}

std::string Tippberechnung::attemptStatus(int r) const {
    const auto z = [this](std::size_t i) { return std::to_string(candidate_.Zahlen[i]); };
    // For example, row 3 reads "3.", then the message text, then the numbers, four spaces, "CS: "
    // and the sum, as set by statusSeparator.
    return std::to_string(r) + "." + parts_.messages.Meldung(kTippLine) + ":  " + z(0) + " " +
           z(1) + "  " + z(2) + "  " + z(3) + "  " + z(4) + statusSeparator(r, candidate_.Chance) +
           std::to_string(candidate_.Quersumme());
}

void Tippberechnung::finish(const std::string& status) {
    parts_.AutoPruefung = true;
    // The statistics and scans of the run left another draw in AktuelleZiehung.
    parts_.display.ziehungWaehlen(parts_.display.pickerDay());
    window_.drawChanged();
    parts_.Komplettcheck();
    window_.slipChanged();
    window_.showStatus(status);
    restore();
}

void Tippberechnung::restore() {
    TBerechnungsParameter& p = parts_.parameters;
    p.CheckBox8 = savedCheckBox8_;
    p.UpDown4.setPosition(savedUpDown4_);
    p.UpDown5.setPosition(savedUpDown5_);
    // The maximum is set before the position, so the saved position is set within the saved range.
    p.UpDown6.setMaximum(savedUpDown6Maximum_);
    p.UpDown6.setPosition(savedUpDown6_);
    window_.parametersChanged();
    parts_.AutoPruefung = true;
    parts_.BerechnungLaeuft = false;
    random_.endCalculation();
    window_.busy(false);
    // The caption is set back last. From here on, running() is false.
    window_.setCaption(parts_.BerechnenCaption);
}

} // namespace numora
