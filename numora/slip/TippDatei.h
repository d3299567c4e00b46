#pragma once

#include "numora/slip/TTippSchein.h"
#include "numora/texts/Wording.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace numora {

// The tip file (.qlt): one line per slip row whose first number cell is not
// empty, in grid order, each the row's seven cell texts joined by commas
// (five numbers, the n° CHANCE cell, the hidden cell). Written in
// Windows-1252 with CR LF, replaced as a whole.
//
// A slip that plays the option "2nd tirage" has one more line after its rows,
// ",,,,,,2nd tirage": a row without numbers to any reader that does not know
// the option (its hidden cell takes no such text and stays empty), so older
// programs load such a file as a slip without it, and a file without the line
// loads as a slip that does not play it.
//
// Loading reads and checks the whole file before the slip is touched: a file
// that cannot be read, or that is no tip file at all, leaves the slip as it
// was.
class TippDatei {
public:
    static constexpr const char* kDefaultExtension = "qlt";
    static constexpr const char* kFilter = "Tippdatei|*.qlt";
    // A line of a tip file holds seven cells of a few characters; anything
    // this long, or a file this large, was never written as one.
    static constexpr std::size_t kLongestLine = 256;
    static constexpr std::uintmax_t kLargestFile = 64 * 1024;

    using Row = std::array<std::string, TTippSchein::kCells>;
    using Rows = std::array<Row, TTippSchein::kRows>;
    struct Content {
        Rows rows{};
        bool playsSecondDraw = false;
    };
    static constexpr const char* kSecondDrawLine = ",,,,,,2nd tirage";

    static std::vector<std::string> lines(const TTippSchein& slip);
    static void save(const std::filesystem::path& file, const TTippSchein& slip);

    // The texts for rows 1..12: line k fills row k; a line's text up to the
    // first comma is number cell 1, and so on to the n° CHANCE cell, and the
    // rest after the sixth comma is the hidden cell; missing fields and rows
    // are empty; lines after the twelfth are not used.
    static Rows parse(const std::vector<std::string>& lines);
    static Content parseContent(const std::vector<std::string>& lines);
    // Reads and checks the file. Throws IoError when it cannot be read, and
    // FormatError when it is too large, holds control characters (a binary
    // file) or a line too long for a tip file; its reason in `wording`.
    static Rows read(const std::filesystem::path& file, const Wording& wording = Wording());
    static Content readContent(const std::filesystem::path& file,
                               const Wording& wording = Wording());
    // The slip takes the rows: the unlocked rows are cleared as "Löschen
    // aller Tipps" does, then every cell is set through its input check,
    // which empties values out of range.
    static void apply(TTippSchein& slip, const Rows& rows);
    // The rows as above, and the option as the file has it.
    static void apply(TTippSchein& slip, const Content& content);

    // The proposed name for a slip of the draw day `day`: "yyyymmdd.qlt".
    static std::string proposedFileName(int day);
};

} // namespace numora
