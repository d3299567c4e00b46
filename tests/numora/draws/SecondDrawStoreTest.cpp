/*
 * Tests how DrawImport stores the second draw of the current era in the PayoutStore: its five
 * numbers and its four ranks' winners and payouts, read back through PayoutTable as
 * DrawPayouts::second. kHeader and line build operator-style files whose second-draw fields a case
 * can fill, leave empty or break. The tests compare with the real file and cover empty and
 * malformed second draws, the era's first day, a store whose second_draws table is gone, and
 * damaged rows. SecondDraw's own hit counting and rank rule are checked last.
 */
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawImport.h"
#include "numora/draws/PayoutStore.h"
#include "numora/draws/SecondDraw.h"
#include "support/OperatorCsv.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sqlite3.h>

using numora::DayCount;
using numora::DrawFile;
using numora::DrawImport;
using numora::DrawPayouts;
using numora::PayoutStore;
using numora::PayoutTable;
using numora::SecondDraw;

namespace {

std::filesystem::path fdj(const std::string& name) {
    return std::filesystem::path(QUELLMAR_FDJ_DIR) / name;
}

using testsupport::csvCents;
using testsupport::csvFields;

// A file of the second draw's era: the main draw pays rank r r euros, the
// second draw's rank r pays 10 × r euros to 100 × r winners.
const std::string kHeader = [] {
    std::string header = "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance";
    for (int rank = 1; rank <= 9; ++rank)
        header += ";nombre_de_gagnant_au_rang" + std::to_string(rank) + ";rapport_du_rang" +
                  std::to_string(rank);
    for (int i = 1; i <= 5; ++i)
        header += ";boule_" + std::to_string(i) + "_second_tirage";
    // The second draw's winner columns have an underscore before the rank number and its payout
    // columns none, the same names the real-file test looks up.
    for (int rank = 1; rank <= 4; ++rank)
        header += ";nombre_de_gagnant_au_rang_" + std::to_string(rank) +
                  "_second_tirage;rapport_du_rang" + std::to_string(rank) + "_second_tirage";
    // The header and each line end in a semicolon, leaving an empty last field.
    return header + ";\n";
}();
// secondBalls goes in raw as the five ball fields, so a case can leave them empty or malformed;
// rank3Payout replaces only the second draw's rank 3 amount. The main draw's rank 5 gets the text
// "5", read as 500 cents.
std::string line(const std::string& date, const std::string& secondBalls,
                 const std::string& rank3Payout = "30,00") {
    std::string text = date + ";1;2;3;4;5;6";
    for (int rank = 1; rank <= 9; ++rank)
        text += ";" + std::to_string(rank) + ";" + std::to_string(rank);
    text += ";" + secondBalls;
    for (int rank = 1; rank <= 4; ++rank)
        text += ";" + std::to_string(100 * rank) + ";" +
                (rank == 3 ? rank3Payout : std::to_string(10 * rank));
    return text + ";\n";
}

class SecondDrawStoreTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    DrawFile drawFile{folder.path()};
    PayoutStore store{folder.path()};

    // Every call writes the same a.csv, replacing the previous one.
    std::filesystem::path csv(const std::string& text) {
        std::ofstream(folder / "a.csv", std::ios::binary) << text;
        return folder / "a.csv";
    }
    void execute(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.path().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

} // namespace

// Every line of the current era's file: the second draw's numbers (in
// ascending order) and its four ranks' winners and payouts as the file has them.
TEST_F(SecondDrawStoreTest, TheImportKeepsEverySecondDrawOfTheRealFile) {
    // Both current-era files are imported, but only loto_201911.csv, the first source, is checked
    // line by line; it names no day without a second draw.
    const std::filesystem::path file = fdj("loto_201911.csv");
    const DrawImport::Summary summary = DrawImport::run(drawFile, {file, fdj("loto_201902.csv")});
    ASSERT_TRUE(summary.refused().empty());
    EXPECT_TRUE(summary.payoutProblems().empty()) << summary.payoutProblems().front();
    EXPECT_TRUE(summary.sources[0].withoutSecondDraw.empty());
    const PayoutTable table = store.load();
    EXPECT_TRUE(table.problems().empty());
    EXPECT_TRUE(table.knowsSecondDraws());

    const std::vector<std::string> lines =
        quellmar::TextFile::splitLines(quellmar::TextFile::read(file));
    const std::vector<std::string> names = csvFields(lines[0]);
    std::set<int> days;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string> values = csvFields(lines[l]);
        // Finds a column by header name and flags any name the file lacks.
        const auto column = [&](const std::string& name) {
            const auto at = std::find(names.begin(), names.end(), name);
            EXPECT_NE(at, names.end()) << name;
            return values[static_cast<std::size_t>(at - names.begin())];
        };
        const std::string date = column("date_de_tirage");
        const int day = *DayCount::parseSlashed(date);
        days.insert(day);
        const DrawPayouts* stored = table.find(day);
        ASSERT_NE(stored, nullptr) << date;
        ASSERT_TRUE(stored->second.has_value()) << date;
        // The file lists the balls in draw order while the store keeps them ascending, which must
        // also match the file's ascending combination once its dashes become spaces.
        std::array<std::uint8_t, 5> numbers{};
        for (std::size_t i = 0; i < 5; ++i)
            numbers[i] = static_cast<std::uint8_t>(
                std::stoi(column("boule_" + std::to_string(i + 1) + "_second_tirage")));
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(stored->second->numbers, numbers) << date;
        std::string ascending = column("combinaison_gagnant_second_tirage_en_ordre_croissant");
        std::replace(ascending.begin(), ascending.end(), '-', ' ');
        EXPECT_EQ(stored->second->numbersText(), ascending) << date;
        for (int rank = 1; rank <= 4; ++rank) {
            const std::string r = std::to_string(rank);
            const SecondDraw::Rank& paid = stored->second->ranks[static_cast<std::size_t>(rank - 1)];
            EXPECT_EQ(paid.winners,
                      std::stoll(column("nombre_de_gagnant_au_rang_" + r + "_second_tirage")))
                << date << " rank " << rank;
            EXPECT_EQ(paid.cents, csvCents(column("rapport_du_rang" + r + "_second_tirage")))
                << date << " rank " << rank;
        }
    }
    // The file holds 1,063 distinct days.
    EXPECT_EQ(days.size(), 1063u);
    // The example of 19.08.2026: 3 right paid 23,60 €, 2 right 3,00 €.
    const DrawPayouts* newest = table.find(DayCount::fromCivil(2026, 8, 19));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->second->numbersText(), "1 4 19 22 48");
    EXPECT_EQ(newest->second->payout(3), 2360);
    EXPECT_EQ(newest->second->payout(4), 300);
    // The era before had no second draw.
    for (const auto& [day, payouts] : table.byDay())
        EXPECT_EQ(payouts.second.has_value(), day >= SecondDraw::firstDay())
            << DayCount::format(day);
}

// A second draw the file leaves empty keeps the draw and its payouts, and the
// day is named; a malformed one costs only the second draw, naming the line.
TEST_F(SecondDrawStoreTest, AnEmptyOrMalformedSecondDrawKeepsTheMainPayouts) {
    struct Case {
        const char* name;
        std::string balls;
        std::string rank3Payout;
        bool named;        // the day is named as one without a second draw
        const char* problem; // part of the problem naming the line, or nothing
    };
    const Case cases[] = {
        {"empty", ";;;;", "30,00", true, nullptr},
        {"blanks", " ; ; ; ; ", "30,00", true, nullptr},
        {"ball out of range", "1;2;3;4;50", "30,00", false, "ball 5 of the second draw"},
        {"ball twice", "1;2;3;4;4", "30,00", false, "not distinct"},
        {"one ball missing", "1;2;;4;5", "30,00", false, "ball 3 of the second draw"},
        {"payout no amount", "1;2;3;4;5", "3x", false, "rank 3 of the second draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so no store from an earlier case carries over.
        testsupport::TempFolder own;
        const std::filesystem::path file = own / "a.csv";
        std::ofstream(file, std::ios::binary)
            << kHeader + line("19/08/2026", "9;8;7;6;5") + line("17/08/2026", c.balls, c.rank3Payout);
        const DrawImport::Summary summary = DrawImport::run(DrawFile(own.path()), {file});
        ASSERT_TRUE(summary.refused().empty());
        const int day = DayCount::fromCivil(2026, 8, 17);
        EXPECT_EQ(summary.sources[0].withoutSecondDraw, c.named ? std::vector<int>{day}
                                                                : std::vector<int>{});
        if (c.problem) {
            ASSERT_EQ(summary.payoutProblems().size(), 1u);
            EXPECT_NE(summary.payoutProblems()[0].find("a.csv, line 3"), std::string::npos)
                << summary.payoutProblems()[0];
            EXPECT_NE(summary.payoutProblems()[0].find(c.problem), std::string::npos)
                << summary.payoutProblems()[0];
        } else {
            EXPECT_TRUE(summary.payoutProblems().empty());
        }
        const PayoutTable table = PayoutStore(own.path()).load();
        ASSERT_NE(table.find(day), nullptr);
        // The main payouts stay: rank 5 pays 500 cents.
        EXPECT_EQ(table.find(day)->payout(5), 500);
        EXPECT_FALSE(table.find(day)->second.has_value());
        const DrawPayouts* other = table.find(DayCount::fromCivil(2026, 8, 19));
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->second.has_value());
        // The 19th's balls 9;8;7;6;5 read back ascending, and its rank 2 has 200 winners at 2,000
        // cents.
        EXPECT_EQ(other->second->numbersText(), "5 6 7 8 9");
        EXPECT_EQ(other->second->ranks[1], (SecondDraw::Rank{200, 2000}));
    }
}

// Before 04.11.2019 no second draw is read, even from a file with its columns.
TEST_F(SecondDrawStoreTest, ADrawBeforeTheSecondDrawsEraHasNone) {
    // Both lines carry second-draw fields, but only the 04/11/2019 line falls in the era.
    DrawImport::run(drawFile, {csv(kHeader + line("04/11/2019", "1;2;3;4;5") +
                                   line("02/11/2019", "1;2;3;4;5"))});
    const PayoutTable table = store.load();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.find(DayCount::fromCivil(2019, 11, 4))->second.has_value());
    EXPECT_FALSE(table.find(DayCount::fromCivil(2019, 11, 2))->second.has_value());
}

// The payouts table keeps the columns older copies of the program read; a
// store they wrote (no table of second draws) reads as one without them.
TEST_F(SecondDrawStoreTest, TheStoreKeepsItsPayoutTableForOlderReaders) {
    DrawImport::run(drawFile, {csv(kHeader + line("19/08/2026", "1;2;3;4;5"))});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM payouts", -1, &select, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    // 20 columns: day and rank count, plus winners and cents for each of nine ranks.
    EXPECT_EQ(sqlite3_column_count(select), 20);
    sqlite3_finalize(select);
    sqlite3_close(db);

    // Without this table the store reads with no problem and with no second draw for any day.
    execute("DROP TABLE second_draws");
    const PayoutTable older = store.load();
    EXPECT_TRUE(older.problems().empty());
    EXPECT_FALSE(older.knowsSecondDraws());
    ASSERT_NE(older.find(DayCount::fromCivil(2026, 8, 19)), nullptr);
    EXPECT_FALSE(older.find(DayCount::fromCivil(2026, 8, 19))->second.has_value());
}

TEST_F(SecondDrawStoreTest, ADamagedSecondDrawIsNamedAndLeftOut) {
    DrawImport::run(drawFile, {csv(kHeader + line("19/08/2026", "1;2;3;4;5") +
                                   line("17/08/2026", "1;2;3;4;5"))});
    const std::string day17 = std::to_string(DayCount::fromCivil(2026, 8, 17));
    const std::string day19 = std::to_string(DayCount::fromCivil(2026, 8, 19));
    struct Case {
        const char* name;
        std::string sql;
    };
    // n5 of 50 leaves the range, n1 of 9 puts it ahead of larger numbers, text replaces an amount,
    // and the day's main payouts row is removed.
    const Case cases[] = {
        {"number out of range", "UPDATE second_draws SET n5 = 50 WHERE day = " + day17},
        {"numbers not ascending", "UPDATE second_draws SET n1 = 9 WHERE day = " + day17},
        {"text for a payout", "UPDATE second_draws SET cents2 = 'viel' WHERE day = " + day17},
        {"no payouts of the day", "DELETE FROM payouts WHERE day = " + day17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case re-imports first, replacing the stored days, so the previous case's damage is
        // gone before the next is made.
        DrawImport::run(drawFile, {csv(kHeader + line("19/08/2026", "1;2;3;4;5") +
                                       line("17/08/2026", "1;2;3;4;5"))});
        execute(c.sql);
        const PayoutTable table = store.load();
        ASSERT_EQ(table.problems().size(), 1u);
        EXPECT_NE(table.problems()[0].find("second draw of 17.08.2026 is damaged"),
                  std::string::npos)
            << table.problems()[0];
        EXPECT_TRUE(table.find(std::stoi(day19))->second.has_value());
        // With its payouts row gone the 17th may not be found at all, so only a found day is
        // checked.
        if (const DrawPayouts* damaged = table.find(std::stoi(day17)))
            EXPECT_FALSE(damaged->second.has_value());
    }
}

TEST(SecondDraw, RanksAndHits) {
    struct Case {
        std::array<int, 5> row;
        int hits;
        std::optional<int> rank;
    };
    // Hits count shared numbers whatever the row's order; five to two hits give ranks 1 to 4, and
    // fewer give none.
    SecondDraw second;
    second.numbers = {1, 4, 19, 22, 48};
    const Case cases[] = {
        {{1, 4, 19, 22, 48}, 5, 1}, {{48, 22, 19, 4, 2}, 4, 2}, {{1, 4, 19, 30, 31}, 3, 3},
        {{1, 4, 20, 30, 31}, 2, 4}, {{1, 5, 20, 30, 31}, 1, std::nullopt},
        {{2, 5, 20, 30, 31}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(second.hits(c.row), c.hits);
        EXPECT_EQ(SecondDraw::rank(c.hits), c.rank);
    }
    EXPECT_EQ(SecondDraw::firstDay(), DayCount::fromCivil(2019, 11, 4));
}
