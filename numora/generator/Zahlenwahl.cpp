/*
 * Drives the number choice list model. The calculation fills the 49 boxes from a pool and rebuilds
 * a pool from them, and saveLines/loadLines carry the box weights to and from value list lines.
 * The row editor shows a slip row, lets zufallClick and timerTick draw random picks, and writes
 * the checked numbers back. showRow or showPool must run first, because they set the captions, and
 * showRow also sets picksWanted, which the draw uses. endRowEdit returns the list to the
 * calculation's state.
 */
#include "numora/generator/Zahlenwahl.h"

#include "common/ConversionError.h"
#include "numora/draws/DayCount.h"
#include "numora/slip/CellValidation.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/texts/MessageTable.h"

#include <algorithm>
#include <cstdio>

namespace numora {

namespace {

// Message table lines.
constexpr int kRowCaptionLine = 11;
constexpr int kCalculationCaptionLine = 12;
constexpr int kZufallLine = 60;
constexpr int kStopLine = 61;

// The number cells of one slip row, which is also the number of picks a row draw asks for.
constexpr int kNumberCells = 5;

} // namespace

void Zahlenwahl::showPool(const Zahlenpool& pool, const MessageTable& messages) {
    // The title in the language of the message table, not the designed German one.
    caption = messages.Meldung(kCalculationCaptionLine);
    idleCaption = messages.Meldung(kZufallLine);
    runningCaption = messages.Meldung(kStopLine);
    // All 49 boxes are in use again, so a later saveLines covers every box.
    boxesInUse = kBoxes;
    for (int n = 1; n <= kBoxes; ++n) {
        const int entries = pool.entriesOf(n);
        // For example, number 7 with 3 entries in the pool is checked with hint "3", and a number
        // with no entries is unchecked.
        box(n).checked = entries > 0;
        box(n).hint = std::to_string(entries);
    }
}

Zahlenpool Zahlenwahl::rebuildPool() {
    Zahlenpool pool;
    // Index 0 holds the empty place, which distinctNumbers ignores.
    pool.append(0);
    for (int n = 1; n <= kBoxes; ++n) {
        Box& b = box(n);
        // This writes back into the box even when it is unchecked, so an empty hint is left as "0"
        // after a rebuild.
        if (b.hint.empty())
            b.hint = "0";
        if (!b.checked)
            continue;
        const std::optional<int> weight = CellValidation::parseInteger(b.hint);
        if (!weight)
            throw quellmar::ConversionError(b.hint);
        // Worked weights: hint "3" gives 4 entries, "0" and "1" both give 2, and "-2" gives none.
        pool.append(n, *weight < 0 ? 0 : std::max(*weight, 1) + 1);
    }
    return pool;
}

std::vector<std::string> Zahlenwahl::saveLines() {
    std::vector<std::string> lines;
    for (int n = 1; n <= boxesInUse; ++n) {
        Box& b = box(n);
        // The default is written into the box itself, not only into the saved line.
        if (b.checked && b.hint.empty())
            b.hint = "1";
        // Unchecked boxes still produce an empty line, so line n always belongs to box n.
        lines.push_back(b.checked ? b.hint : std::string());
    }
    return lines;
}

void Zahlenwahl::loadLines(const std::vector<std::string>& lines) {
    for (int n = 1; n <= boxesInUse; ++n) {
        const auto line = static_cast<std::size_t>(n - 1);
        Box& b = box(n);
        // Lines missing past the end of the list count as empty.
        b.checked = line < lines.size() && !lines[line].empty();
        b.hint = b.checked ? lines[line] : "1";
    }
}

std::string Zahlenwahl::proposedFileName(int day) {
    const CivilDate date = DayCount::toCivil(day);
    char name[32];
    // snprintf bounds the output to the 32-byte buffer.
    std::snprintf(name, sizeof name, "%04d%02d%02d.qlw", date.year, date.month, date.day);
    return name;
}

void Zahlenwahl::zufallClick() {
    // With picksWanted 5, the first click starts the draw, clicks two to five raise fixedPicks_ to
    // 5, and the sixth stops it. At fixedPicks_ 5 the ticks hold four picks and keep redrawing the
    // fifth until the stop. Starting does not change zufallCaption; the next tick sets it.
    if (!timerRunning_) {
        timerRunning_ = true;
        for (Box& b : boxes_) {
            b.checked = false;
            b.colour = Colour::InfoBk;
        }
        picks_.clear();
        fixedPicks_ = 1;
    } else if (fixedPicks_ < picksWanted) {
        ++fixedPicks_;
    } else {
        timerRunning_ = false;
        zufallCaption = idleCaption;
        fixedPicks_ = 1;
    }
}

void Zahlenwahl::timerTick(RandomGenerator& random) {
    // More picks than boxes could never be told apart.
    const int wanted = std::clamp(picksWanted, 0, std::min(boxesInUse, kMostPicks));
    zufallCaption = std::to_string(fixedPicks_) + " " + runningCaption;
    for (int n = 1; n <= boxesInUse; ++n) {
        box(n).checked = false;
        box(n).colour = Colour::InfoBk;
    }
    // A click faster than the timer fixes a place that was never drawn: it
    // is drawn now and stays from then on.
    const int drawn = static_cast<int>(picks_.size());
    // Example: fixedPicks_ 3 with only one pick drawn so far gives fixed = min(2, 1, 5) = 1. The
    // next tick then has five drawn and holds two, so the second pick drawn now stays.
    const int fixed = std::min({fixedPicks_ - 1, drawn, wanted});
    // Resizing keeps the held picks at the front; every slot from `fixed` onward is overwritten
    // below.
    picks_.resize(static_cast<std::size_t>(wanted));
    // Held picks are checked before any new draw, so a new draw cannot repeat them.
    for (int k = 0; k < fixed; ++k)
        checkPick(picks_[static_cast<std::size_t>(k)]);
    for (int k = fixed; k < wanted; ++k) {
        int number = 0;
        // Draws again until it hits a box that is not yet checked, which keeps every pick
        // distinct.
        do
            number = random.below(boxesInUse) + 1;
        while (box(number).checked);
        picks_[static_cast<std::size_t>(k)] = number;
        checkPick(number);
    }
}

void Zahlenwahl::checkPick(int number) {
    // Numbers outside 1..49 are ignored.
    if (number < 1 || number > kBoxes)
        return;
    box(number).checked = true;
    box(number).colour = Colour::Yellow;
}

void Zahlenwahl::formClose() {
    timerRunning_ = false;
    zufallCaption = idleCaption;
    fixedPicks_ = 1;
}

void Zahlenwahl::showRow(const TTippSchein& slip, int r, const MessageTable& messages) {
    // The caption counts rows from 1.
    caption = messages.Meldung(kRowCaptionLine) + " " + std::to_string(r + 1);
    idleCaption = messages.Meldung(kZufallLine);
    runningCaption = messages.Meldung(kStopLine);
    zufallCaption = idleCaption;
    rechnenVisible = false;
    zufallVisible = true;
    picksWanted = kNumberCells;
    boxesInUse = kBoxes;
    // All 49 boxes are cleared before the row is marked.
    resetBoxes();
    for (int c = 0; c < kNumberCells; ++c) {
        const std::optional<int> number = CellValidation::parseInteger(slip.cell(r, c));
        // The first cell that is empty, not a number, or out of range ends the marking, so valid
        // cells after it stay unmarked.
        if (!number || *number < 1 || *number > kBoxes)
            return;
        checkPick(*number);
    }
}

void Zahlenwahl::writeRow(TTippSchein& slip, int r) const {
    int c = 0;
    // Walking n upward gives the lowest-first order; c stops after the fifth cell.
    for (int n = 1; n <= kBoxes && c < kNumberCells; ++n)
        if (box(n).checked)
            slip.setCell(r, c++, std::to_string(n));
}

void Zahlenwahl::endRowEdit(const MessageTable& messages) {
    rechnenVisible = true;
    zufallVisible = false;
    // Only the colours are reset; the checks stay as the row left them.
    for (Box& b : boxes_)
        b.colour = Colour::InfoBk;
    caption = messages.Meldung(kCalculationCaptionLine);
}

void Zahlenwahl::resetBoxes() {
    for (Box& b : boxes_) {
        b.checked = false;
        b.colour = Colour::InfoBk;
    }
}

} // namespace numora
