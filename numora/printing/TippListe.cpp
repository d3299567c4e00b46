/*
 * Turns a slip into the lines of the printable tip list, computes the date the list is for, and
 * saves the lines in the program folder. The caller chains lines, targetDay and save.
 */
#include "numora/printing/TippListe.h"

#include "common/ConversionError.h"
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/slip/CellValidation.h"
#include "numora/texts/MessageTable.h"

#include <cstdio>

namespace numora {

namespace {

constexpr int kTippFuerLine = 28;
constexpr int kWednesday = 3;
constexpr std::size_t kSeparatorLength = 46;

// "%2d" right-aligns in two places: 7 gives " 7", 12 gives "12".
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d", value);
    return text;
}

// A cell that is not an integer throws with the cell's text, and the whole list is abandoned.
int cellValue(const TTippSchein& slip, int r, int c) {
    const std::string& text = slip.cell(r, c);
    const std::optional<int> value = CellValidation::parseInteger(text);
    if (!value)
        throw quellmar::ConversionError(text);
    return *value;
}

} // namespace

std::vector<std::string> TippListe::lines(const TTippSchein& slip, const MessageTable& messages,
                                          int targetDay) {
    const std::string& tippFuer = messages.Meldung(kTippFuerLine);
    std::vector<std::string> lines = {tippFuer + " " + DayCount::format(targetDay),
                                      std::string(kSeparatorLength, '~'), ""};
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        if (slip.cell(r, 0).empty())
            continue;
        // Each row keeps its grid number, so with rows 1 and 3 filled the lines start " 1. " and "
        // 3.".
        std::string line = rowPrefix(r) + tippFuer + ": ";
        // Cells 0 to 4 are the five numbers; the chance number is read from kChanceCell.
        for (int c = 0; c < 5; ++c)
            line += (c > 0 ? "   " : "") + twoDigits(cellValue(slip, r, c));
        line += "   n° CHANCE: " + twoDigits(cellValue(slip, r, TTippSchein::kChanceCell));
        lines.push_back(std::move(line));
    }
    // Every row also plays the second draw: said once, under the rows.
    if (slip.playsSecondDraw()) {
        lines.emplace_back();
        lines.push_back(kSecondDrawLine);
    }
    return lines;
}

// Row 3 has always been printed without a blank after its dot.
std::string TippListe::rowPrefix(int r) {
    // r = 0 gives " 1. ", and r = 9 gives "10. ".
    return twoDigits(r + 1) + (r == 2 ? "." : ". ");
}

int TippListe::targetDay(int shownDrawDay, int enddatum) {
    // A shown day of 100 with Enddatum on weekday 3 gives 103; any other weekday gives 102.
    return shownDrawDay + (DayCount::weekday(enddatum) == kWednesday ? 3 : 2);
}

std::filesystem::path TippListe::save(const std::filesystem::path& programmordner,
                                      const std::vector<std::string>& lines) {
    const std::filesystem::path file = programmordner / kFileName;
    quellmar::TextFile::writeLines(file, lines);
    return file;
}

} // namespace numora
