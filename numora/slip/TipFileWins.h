#pragma once

#include "numora/draws/PayoutTable.h"
#include "numora/draws/TZiehung.h"
#include "numora/texts/Wording.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numora {

// After an update or an import: the tip files of the last weeks, each named
// after the draw day it was made for ("yyyymmdd.qlt", as the submission and
// the save propose), checked against the new draw of that day. Only rows
// that reached a prize rank, and rows that repeat a number, are listed; for a
// tip file that plays the second draw, also the rows that won on it.
class TipFileWins {
public:
    static constexpr int kWeeks = 8;
    static constexpr const char* kTippsFolder = "Tipps";

    struct Win {
        int day = 0;
        int row = 0; // 1..12
        int rank = 0;
        // Nothing for a draw without payouts, or a rank without an amount.
        std::optional<std::int64_t> cents;
        std::filesystem::path file;
        // A row that repeats this number is no Loto row: it is named, with
        // rank 0 and no amount.
        std::optional<int> repeatedNumber;
        // What the row hit: how many of the five numbers, and the chance number or not.
        int hits = 0;
        bool chanceHit = false;
        // A win on the second draw (rank 1..4 of its own), for a tip file
        // that plays the option "2nd tirage".
        bool secondDraw = false;
    };

    // Looks in "Tipps" and in the program folder itself. A file that cannot
    // be read is passed over: it is no news about a win.
    static std::vector<Win> find(const std::filesystem::path& programmordner,
                                 const std::vector<TZiehung>& newDraws, const PayoutTable& payouts,
                                 int today);
    // The tip files `find` checks: those of the last weeks made for one of `newDraws`.
    static std::vector<std::filesystem::path>
    checkedFiles(const std::filesystem::path& programmordner, const std::vector<TZiehung>& newDraws,
                 int today);
    // The draws of `after` whose day `before` did not hold.
    static std::vector<TZiehung> newDraws(const std::vector<TZiehung>& before,
                                          const std::vector<TZiehung>& after);
    // How a row that repeats a number is named, in the window and on the
    // command line alike: "Tipp vom 19.08.2026, Reihe 3: Zahl 14 mehrfach".
    static std::string repeatedRowText(const Win& win, const Wording& wording);
    // The draw day a tip file's name stands for, or nothing.
    static std::optional<int> dayOfName(const std::string& fileName);

private:
    static void checkFile(const std::filesystem::path& file, const TZiehung& draw,
                          const PayoutTable& payouts, std::vector<Win>& wins);
};

} // namespace numora
