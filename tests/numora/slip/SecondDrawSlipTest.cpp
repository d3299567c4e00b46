#include "numora/draws/DayCount.h"
#include "numora/slip/TipFileWins.h"
#include "numora/slip/TippDatei.h"
#include "support/DrawFixture.h"
#include "support/SecondDrawFixture.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>
#include <tuple>
#include <gtest/gtest.h>

using numora::DayCount;
using numora::TipFileWins;
using numora::TippDatei;
using numora::TTippSchein;

namespace {

// How a program that does not know the option loads a tip file: line k is
// row k, seven comma-separated cells, each through its input check.
TTippSchein loadedByAnOlderProgram(const std::vector<std::string>& lines) {
    TTippSchein slip;
    for (std::size_t r = 0; r < lines.size() && r < TTippSchein::kRows; ++r) {
        std::size_t start = 0;
        for (int c = 0; c < TTippSchein::kCells; ++c) {
            const std::size_t comma = c < 6 ? lines[r].find(',', start) : std::string::npos;
            slip.setCell(static_cast<int>(r), c,
                         lines[r].substr(start, comma == std::string::npos ? std::string::npos
                                                                            : comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    return slip;
}

} // namespace

// The option travels in the tip file as a line of its own after the rows; a
// file without it loads as a slip without the option, and a program that
// does not know the option loads the same rows and no more.
TEST(SecondDrawSlip, TheTipFileKeepsTheOptionAndStaysReadableForOlderPrograms) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool plays;
    };
    const Case cases[] = {
        {"two rows with the option", {"1 2 3 4 5 6", "7 8 9 10 11 2"}, true},
        {"two rows without", {"1 2 3 4 5 6", "7 8 9 10 11 2"}, false},
        {"twelve rows with the option",
         std::vector<std::string>(12, "1 2 3 4 5 6"), true},
        {"an empty slip with the option", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder folder;
        const TTippSchein slip = testsupport::slipOf(c.rows, c.plays);
        const std::filesystem::path file = folder / "20260819.qlt";
        TippDatei::save(file, slip);
        const std::vector<std::string> lines = TippDatei::lines(slip);
        EXPECT_EQ(lines.size(), c.rows.size() + (c.plays ? 1 : 0));
        if (c.plays)
            EXPECT_EQ(lines.back(), ",,,,,,2nd tirage");

        TTippSchein loaded;
        loaded.setPlaysSecondDraw(!c.plays);
        TippDatei::apply(loaded, TippDatei::readContent(file));
        EXPECT_EQ(loaded.playsSecondDraw(), c.plays);
        const TTippSchein older = loadedByAnOlderProgram(lines);
        for (int r = 0; r < TTippSchein::kRows; ++r)
            for (int cell = 0; cell < TTippSchein::kCells; ++cell) {
                EXPECT_EQ(loaded.cell(r, cell), slip.cell(r, cell)) << r << "," << cell;
                EXPECT_EQ(older.cell(r, cell), slip.cell(r, cell)) << r << "," << cell;
            }
    }
}

// After an update the summary names second-draw wins of the tip files that
// play the option, beside their main-draw wins, and none of those that do not.
TEST(SecondDrawSlip, TheTipFileSummaryNamesSecondDrawWins) {
    testsupport::TempFolder folder;
    const int day = DayCount::fromCivil(2026, 8, 19);
    numora::TZiehung draw = testsupport::draw(2026, 8, 19, {14, 18, 21, 26, 44}, 7);
    numora::PayoutTable table;
    table.add(testsupport::payoutsOf19August2026());
    const std::vector<std::string> rows = {"14 18 21 1 4 5", "1 4 19 30 31 5", "2 3 5 6 8 9"};
    for (const bool plays : {true, false}) {
        SCOPED_TRACE(plays ? "plays the option" : "does not play it");
        std::filesystem::create_directories(folder / "Tipps");
        TippDatei::save(folder / "Tipps" / TippDatei::proposedFileName(day), testsupport::slipOf(rows, plays));
        const std::vector<TipFileWins::Win> wins =
            TipFileWins::find(folder.path(), {draw}, table, DayCount::fromCivil(2026, 8, 22));
        std::vector<std::tuple<int, int, bool, std::optional<std::int64_t>>> found;
        for (const TipFileWins::Win& win : wins)
            found.emplace_back(win.row, win.rank, win.secondDraw, win.cents);
        using Found = std::tuple<int, int, bool, std::optional<std::int64_t>>;
        std::vector<Found> expected = {Found{1, 6, false, 1600}};
        if (plays) {
            expected.push_back(Found{1, 4, true, 300});
            expected.push_back(Found{2, 3, true, 2360});
        }
        EXPECT_EQ(found, expected);
    }
}
