/*
 * Implements the slip model's cell writes, row conversions, lock toggling and control names.
 * Validated writes go through setCell, while writeRow and the check use setCellRaw. readRow and
 * writeRow convert between the cell texts and TTippReihe. The lock exists only as the Tipp label
 * colour, which readRow copies into Gesperrt.
 */
#include "numora/slip/TTippSchein.h"

#include "numora/slip/CellValidation.h"

namespace numora {

namespace {

// Number of the first number cell ("EditN") of each row, and of its hidden cell.
constexpr std::array<int, TTippSchein::kRows> kFirstCell = {1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74};
// Hidden cells are numbered consecutively from here, one per row; the label tables hold one label
// number per row, indexed by row.
constexpr int kFirstHiddenCell = 93;
constexpr std::array<int, TTippSchein::kRows> kTippLabel = {28, 30, 31, 32, 33, 34, 46, 48, 62, 61, 63, 64};
constexpr std::array<int, TTippSchein::kRows> kHitsLabel = {22, 23, 24, 25, 26, 27, 45, 47, 65, 66, 69, 70};
constexpr std::array<int, TTippSchein::kRows> kSumLabel = {36, 37, 38, 39, 40, 41, 49, 50, 67, 68, 71, 72};

std::size_t at(int index) { return static_cast<std::size_t>(index); }

} // namespace

void TTippSchein::setCell(int r, int c, const std::string& text) {
    // Cells 0..4 get number validation; the chance and hidden cells both get chance validation.
    setCellRaw(r, c, c < kChanceCell ? CellValidation::numberCell(text) : CellValidation::chanceCell(text));
}

void TTippSchein::setCellRaw(int r, int c, const std::string& text) { row(r).cells[at(c)] = text; }

void TTippSchein::toggleLock(int r) {
    Row& target = row(r);
    target.tippLabelColour = target.tippLabelColour == Colour::WindowText ? Colour::Red : Colour::WindowText;
}

void TTippSchein::setLocked(int r, bool locked) {
    row(r).tippLabelColour = locked ? Colour::Red : Colour::WindowText;
}

std::optional<std::array<int, 5>> TTippSchein::fiveNumbers(int r) const {
    std::array<int, 5> numbers{};
    for (int k = 0; k < 5; ++k) {
        // Unlike readRow, there is no range check, and the chance and hidden cells are not read.
        const std::optional<int> value = CellValidation::parseInteger(cell(r, k));
        if (!value)
            return std::nullopt;
        numbers[at(k)] = *value;
    }
    return numbers;
}

std::optional<TTippReihe> TTippSchein::readRow(int r) const {
    std::array<int, kCells> values{};
    for (int c = 0; c < kCells; ++c) {
        const std::optional<int> value = CellValidation::parseInteger(cell(r, c));
        // The 0..255 bound keeps the uint8_t casts below from wrapping; an empty chance or hidden
        // cell makes the whole row unreadable.
        if (!value || *value < 0 || *value > 255)
            return std::nullopt;
        values[at(c)] = *value;
    }
    TTippReihe reihe;
    for (int c = 0; c < 5; ++c)
        reihe.Zahlen[at(c)] = static_cast<std::uint8_t>(values[at(c)]);
    reihe.Chance = static_cast<std::uint8_t>(values[kChanceCell]);
    reihe.Zusatzwert = static_cast<std::uint8_t>(values[kHiddenCell]);
    reihe.Gesperrt = isLocked(r);
    return reihe;
}

void TTippSchein::writeRow(int r, const TTippReihe& reihe) {
    // Raw writes skip validation, so a Chance of 0 is stored as the text 0; colours, lock and hits
    // label stay as they were.
    for (int c = 0; c < 5; ++c)
        setCellRaw(r, c, std::to_string(reihe.Zahlen[at(c)]));
    setCellRaw(r, kChanceCell, std::to_string(reihe.Chance));
    setCellRaw(r, kHiddenCell, std::to_string(reihe.Zusatzwert));
    row(r).sumLabel = std::to_string(reihe.Quersumme());
}

void TTippSchein::clearRow(int r) {
    Row& target = row(r);
    for (int c = 0; c < kCells; ++c) {
        // Labels and lock colour are left alone; clearUnlockedRows clears the labels itself.
        target.cells[at(c)].clear();
        target.cellColours[at(c)] = Colour::Window;
    }
}

void TTippSchein::clearUnlockedRows() {
    for (int r = 0; r < kRows; ++r) {
        if (isLocked(r))
            continue;
        clearRow(r);
        row(r).hitsLabel.clear();
        row(r).sumLabel.clear();
    }
}

std::string TTippSchein::cellName(int r, int c) {
    // cellName(1, 2) gives Edit9 from kFirstCell 7, and cellName(0, 6) gives Edit93; the chance
    // cell c = 5 is numbered from kFirstCell like the numbers.
    if (c == kHiddenCell)
        return "Edit" + std::to_string(kFirstHiddenCell + r);
    return "Edit" + std::to_string(kFirstCell[at(r)] + c);
}

std::string TTippSchein::tippLabelName(int r) { return "Label" + std::to_string(kTippLabel[at(r)]); }

// Row 0 gives 1. Tipp.
std::string TTippSchein::tippLabelCaption(int r) { return std::to_string(r + 1) + ". Tipp"; }

std::string TTippSchein::hitsLabelName(int r) { return "Label" + std::to_string(kHitsLabel[at(r)]); }

std::string TTippSchein::sumLabelName(int r) { return "Label" + std::to_string(kSumLabel[at(r)]); }

std::string TTippSchein::editButtonName(int r) { return "Tipp" + std::to_string(r + 1) + "Edit"; }

} // namespace numora
