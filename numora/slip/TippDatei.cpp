/*
 * Writes a slip to tip-file lines and reads a tip file back into per-row cell texts before any of
 * it reaches a slip. `read` checks the file's size and then every line (no control bytes, no
 * over-long line) before `parse` splits it, so a failing file throws before `apply` can clear a
 * row. `lines` and `save` go the other way, and `proposedFileName` gives the "yyyymmdd.qlt" name
 * for a draw day.
 */
#include "numora/slip/TippDatei.h"

#include "common/FormatError.h"
#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"

#include <cstdio>
#include <system_error>

namespace numora {

namespace {

// From this cell on, commas no longer split a line, so the hidden cell takes the rest of the line.
constexpr int kFirstHidden = TTippSchein::kHiddenCell;

// The byte is read unsigned, so Windows-1252 letters at 0x80 and above pass; tab, CR and LF are
// allowed below 0x20.
bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

void checkLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                const Wording& wording) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() > TippDatei::kLongestLine)
            throw quellmar::FormatError(
                file, i + 1,
                wording.translate("TippDatei", "Die Zeile ist zu lang für eine Tippdatei."));
        for (char c : line)
            if (isControl(c))
                throw quellmar::FormatError(
                    file, i + 1,
                    wording.translate("TippDatei", "Das ist keine Tippdatei (binärer Inhalt)."));
    }
}

} // namespace

std::vector<std::string> TippDatei::lines(const TTippSchein& slip) {
    std::vector<std::string> lines;
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        // A row whose first number cell is empty writes no line at all, not an empty line.
        if (slip.cell(r, 0).empty())
            continue;
        std::string line = slip.cell(r, 0);
        for (int c = 1; c < TTippSchein::kCells; ++c)
            line += "," + slip.cell(r, c);
        lines.push_back(std::move(line));
    }
    return lines;
}

void TippDatei::save(const std::filesystem::path& file, const TTippSchein& slip) {
    quellmar::TextFile::writeLines(file, lines(slip));
}

TippDatei::Rows TippDatei::parse(const std::vector<std::string>& lines) {
    // Rows not reached by a line, and cells after a line's last field, keep their empty text.
    Rows rows; // every cell an empty text (clang 14 fails to compile "rows{}" here)
    for (std::size_t r = 0; r < rows.size() && r < lines.size(); ++r) {
        const std::string& line = lines[r];
        std::size_t start = 0;
        // For an empty line, the first find gives npos, so cell 0 gets "" and the loop breaks.
        for (int c = 0; c < TTippSchein::kCells && start <= line.size(); ++c) {
            // Example: "1,2,3,4,5,6,a,b" fills cells 0..5 with "1".."6", and the hidden cell gets
            // "a,b" whole.
            const std::size_t comma = c < kFirstHidden ? line.find(',', start) : std::string::npos;
            const std::size_t end = comma == std::string::npos ? line.size() : comma;
            rows[r][static_cast<std::size_t>(c)] = line.substr(start, end - start);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    return rows;
}

TippDatei::Rows TippDatei::read(const std::filesystem::path& file, const Wording& wording) {
    std::error_code error;
    // A size that cannot be determined skips this check, and the read below then reports the
    // failure.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size is checked before any reading, so a huge file is rejected without being loaded.
    if (!error && size > kLargestFile)
        throw quellmar::FormatError(
            file, 1, wording.translate("TippDatei", "Die Datei ist zu groß für eine Tippdatei."));
    // Every line is read and checked before parsing, which is what keeps the slip untouched on a
    // bad file.
    const std::vector<std::string> lines = quellmar::TextFile::readLines(file);
    checkLines(file, lines, wording);
    return parse(lines);
}

void TippDatei::apply(TTippSchein& slip, const Rows& rows) {
    // Clearing first means a row the file leaves empty does not keep the slip's old numbers.
    slip.clearUnlockedRows();
    for (int r = 0; r < TTippSchein::kRows; ++r)
        for (int c = 0; c < TTippSchein::kCells; ++c)
            slip.setCell(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

std::string TippDatei::proposedFileName(int day) {
    // The day count becomes a civil date, which is then formatted as, for example, "20260819.qlt"
    // for 19 August 2026.
    const CivilDate date = DayCount::toCivil(day);
    char name[32];
    std::snprintf(name, sizeof name, "%04d%02d%02d.qlt", date.year, date.month, date.day);
    return name;
}

} // namespace numora
