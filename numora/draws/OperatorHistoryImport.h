#pragma once

#include "numora/draws/DrawFile.h"
#include "numora/draws/DrawPayouts.h"
#include "numora/draws/TZiehung.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace numora {

// Reads the lottery operator's published history files (";"-separated, a
// header line naming the columns, newest draw first, dates DD/MM/YYYY) and
// merges their draws into the draw file.
class OperatorHistoryImport {
public:
    struct MergeResult {
        std::size_t added = 0;
        std::size_t replaced = 0;
    };

    // The draws of one file in file order with the payouts of their prize
    // ranks. A draw whose payout fields are malformed is kept without
    // payouts, and the problem names the file and line.
    struct History {
        std::vector<TZiehung> draws;
        std::vector<DrawPayouts> payouts;
        std::vector<std::string> payoutProblems;
        // The days of the second draw's era whose second draw the file left
        // empty; their payouts are kept without one.
        std::vector<int> withoutSecondDraw;
    };
    static History parseHistoryFile(const std::filesystem::path& file);
    static History parseHistory(std::string_view text, const std::filesystem::path& file);

    // The draws of one file in file order. Throws quellmar::FormatError naming
    // the file and line of the first malformed line, IoError when unreadable.
    static std::vector<TZiehung> parseFile(const std::filesystem::path& file);
    static std::vector<TZiehung> parse(std::string_view text, const std::filesystem::path& file);

    // Merges into the draw file: ascending by date, one record per date, an
    // imported draw replacing a stored one of the same date. The file is
    // replaced as a whole.
    static MergeResult merge(const DrawFile& drawFile, const std::vector<TZiehung>& draws);
    // The same for the draws of many sources at once, in one write under one
    // lock; the counts per source, a later source's draw of a day replacing
    // an earlier one's. Nothing is written when no source holds a draw.
    static std::vector<MergeResult> mergeAll(const DrawFile& drawFile,
                                             const std::vector<std::vector<TZiehung>>& sources);
};

} // namespace numora
