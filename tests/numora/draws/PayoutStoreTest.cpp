/*
 * Tests PayoutStore, the SQLite database beside the draw file that DrawImport fills with each
 * draw's winners and payout per prize rank, and the PayoutTable that load returns. Imports go
 * through DrawImport::run, whose Summary reports refused lines, payout problems and stored counts.
 * load only reads: it returns the payouts keyed by day together with problem texts for a damaged
 * database or damaged rows. The fixture's execute opens the database directly so tests can damage
 * rows; the tests cover the real history, re-imports, bad amounts, damage, concurrent imports and
 * folders without write access.
 */
#include "numora/draws/PayoutStore.h"

#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawImport.h"
#include "support/OperatorCsv.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

using numora::DrawFile;
using numora::DrawImport;
using numora::DrawPayouts;
using numora::PayoutStore;
using numora::PayoutTable;

namespace {

// The four real history files, in the order they are imported.
const std::string kFiles[] = {"nouveau_loto.csv", "loto2017.csv", "loto_201902.csv",
                              "loto_201911.csv"};

std::vector<std::filesystem::path> realHistory() {
    std::vector<std::filesystem::path> files;
    for (const std::string& name : kFiles)
        files.push_back(std::filesystem::path(QUELLMAR_FDJ_DIR) / name);
    return files;
}

using testsupport::csvCents;
using testsupport::csvFields;

// A draw with payouts on a day of the nine ranks: rank r pays r euros to r winners.
const std::string kHeaderNine = [] {
    std::string header = "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance";
    for (int rank = 1; rank <= 9; ++rank)
        header += ";nombre_de_gagnant_au_rang" + std::to_string(rank) + ";rapport_du_rang" +
                  std::to_string(rank);
    return header + "\n";
}();
// Only rank 5's amount text can vary; its default "5,00" reads as 500 cents, the same as the plain
// numbers the other ranks get.
std::string lineNine(const std::string& date, const std::string& rank5Payout = "5,00") {
    std::string line = date + ";1;2;3;4;5;6";
    for (int rank = 1; rank <= 9; ++rank)
        line += ";" + std::to_string(rank) + ";" + (rank == 5 ? rank5Payout : std::to_string(rank));
    return line + "\n";
}

class PayoutStoreTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    DrawFile drawFile{folder.path()};
    PayoutStore store{folder.path()};

    // Writes the text unchanged, binary so line ends stay as given, into the temporary folder,
    // overwriting any file of that name, and returns its path.
    std::filesystem::path csv(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
    // Opens the store's file directly so a test can change rows behind the store's back; the
    // handle is closed even when the statement fails.
    void execute(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.path().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

} // namespace

// Each rank's winners and payout as the file has them, for the first draw of
// every file; the count of each rank set over the 2,797 draws.
TEST_F(PayoutStoreTest, TheImportKeepsThePayoutsOfAllFourRealFiles) {
    // The whole real history must import with no refused line and no payout problem, and one
    // payout record per draw.
    const DrawImport::Summary summary = DrawImport::run(drawFile, realHistory());
    ASSERT_TRUE(summary.refused().empty());
    EXPECT_TRUE(summary.payoutProblems().empty()) << summary.payoutProblems().front();
    EXPECT_EQ(summary.payoutsStored(), 2797u);
    const PayoutTable table = store.load();
    EXPECT_TRUE(table.problems().empty());
    ASSERT_EQ(table.size(), 2797u);
    std::size_t nine = 0;
    std::size_t six = 0;
    // Each day's rank count must match the rule for its date; the 2,797 draws split into 1,317 of
    // six ranks and 1,480 of nine.
    for (const auto& [day, payouts] : table.byDay()) {
        EXPECT_EQ(payouts.rankCount, numora::PrizeRanks::rankCountOn(day));
        ++(payouts.rankCount == 9 ? nine : six);
    }
    EXPECT_EQ(six, 1317u);
    EXPECT_EQ(nine, 1480u);

    // For each file's first data line, every rank up to the day's rank count must match the file's
    // winners and its amount in cents.
    for (const std::filesystem::path& file : realHistory()) {
        const std::vector<std::string> lines =
            quellmar::TextFile::splitLines(quellmar::TextFile::read(file));
        const std::vector<std::string> names = csvFields(lines[0]);
        const std::vector<std::string> values = csvFields(lines[1]);
        // Looks a value up by header name, since the files put their columns in different places.
        const auto column = [&](const std::string& name) {
            return values[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) -
                                                   names.begin())];
        };
        const std::string date = column("date_de_tirage");
        const int day = *numora::DayCount::parseSlashed(date);
        const DrawPayouts* stored = table.find(day);
        ASSERT_NE(stored, nullptr) << date;
        for (int rank = 1; rank <= stored->rankCount; ++rank) {
            const std::string r = std::to_string(rank);
            const DrawPayouts::Rank& paid = stored->ranks[static_cast<std::size_t>(rank - 1)];
            EXPECT_EQ(paid.winners, std::stoll(column("nombre_de_gagnant_au_rang" + r)))
                << file << " rank " << rank;
            EXPECT_EQ(paid.cents, csvCents(column("rapport_du_rang" + r))) << file << " rank " << rank;
        }
    }
    // 04.03.2017, the last draw of six ranks: nobody had five numbers and the
    // chance number, so its amount is not known.
    const DrawPayouts* last = table.find(numora::DayCount::fromCivil(2017, 3, 4));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->payout(1), std::nullopt);
    // Rank 5 kept its amount of 550 cents.
    EXPECT_EQ(last->payout(5), 550);
    // A six-rank day has no rank 7, so that asks for an amount that does not exist.
    EXPECT_EQ(last->payout(7), std::nullopt);
}

TEST_F(PayoutStoreTest, ImportingTwiceDoublesNothingAndANewerFileReplacesADay) {
    // The same file twice still gives two days; b.csv then brings the 19th again with rank 5 at
    // "53,60", which replaces the stored day as 5360 cents, while the draw file keeps two draws.
    const auto first = csv("a.csv", kHeaderNine + lineNine("19/08/2026") + lineNine("17/08/2026"));
    DrawImport::run(drawFile, {first});
    DrawImport::run(drawFile, {first});
    EXPECT_EQ(store.load().size(), 2u);
    DrawImport::run(drawFile, {csv("b.csv", kHeaderNine + lineNine("19/08/2026", "53,60"))});
    const PayoutTable table = store.load();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.find(numora::DayCount::fromCivil(2026, 8, 19))->payout(5), 5360);
    EXPECT_EQ(drawFile.readAll().size(), 2u);
}

// A payout that is no amount costs that draw its payouts only.
TEST_F(PayoutStoreTest, AMalformedPayoutKeepsTheDrawAndNamesTheLine) {
    const DrawImport::Summary summary = DrawImport::run(
        drawFile,
        {csv("a.csv", kHeaderNine + lineNine("19/08/2026", "5,0x") + lineNine("17/08/2026"))});
    ASSERT_EQ(summary.payoutProblems().size(), 1u);
    EXPECT_NE(summary.payoutProblems()[0].find("a.csv, line 2"), std::string::npos)
        << summary.payoutProblems()[0];
    EXPECT_EQ(drawFile.readAll().size(), 2u);
    EXPECT_EQ(store.load().size(), 1u);
}

TEST_F(PayoutStoreTest, AMissingStoreIsEmptyAndReadingCreatesNothing) {
    // load on a store never written reports nothing and leaves no file behind.
    EXPECT_EQ(store.load().size(), 0u);
    EXPECT_TRUE(store.load().problems().empty());
    EXPECT_FALSE(std::filesystem::exists(store.path()));
}

// A store that is no database is named; the draws stay usable; the next
// import keeps the damaged file under another name and starts anew.
TEST_F(PayoutStoreTest, ADamagedStoreIsReportedSetAsideAndReplaced) {
    DrawImport::run(drawFile, {csv("a.csv", kHeaderNine + lineNine("19/08/2026"))});
    // 4096 bytes of 'x' replace the database, so it no longer reads as one.
    std::ofstream(store.path(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    const PayoutTable damaged = store.load();
    EXPECT_EQ(damaged.size(), 0u);
    ASSERT_EQ(damaged.problems().size(), 1u);
    EXPECT_NE(damaged.problems()[0].find(store.path().string()), std::string::npos);
    EXPECT_EQ(drawFile.readAll().size(), 1u);

    // The import moves the damaged file aside under the name ending .beschaedigt, unchanged at
    // 4096 bytes, and names it in its one problem; the new store holds only the 17th, because the
    // 19th's payouts were in the damaged file.
    const DrawImport::Summary summary =
        DrawImport::run(drawFile, {csv("b.csv", kHeaderNine + lineNine("17/08/2026"))});
    ASSERT_EQ(summary.payoutProblems().size(), 1u);
    EXPECT_NE(summary.payoutProblems()[0].find("Gewinnquoten.db.beschaedigt"), std::string::npos)
        << summary.payoutProblems()[0];
    EXPECT_EQ(std::filesystem::file_size(folder / "Gewinnquoten.db.beschaedigt"), 4096u);
    EXPECT_EQ(store.load().size(), 1u);
    EXPECT_TRUE(store.load().problems().empty());
}

TEST_F(PayoutStoreTest, ADamagedRecordIsNamedAndLeftOut) {
    DrawImport::run(drawFile,
                    {csv("a.csv", kHeaderNine + lineNine("19/08/2026") + lineNine("17/08/2026"))});
    // A rank count of 7 fits neither rank set and 'viel' is no amount; the inserted row of day
    // 47000 is named by its date, 04.09.2028. Both damaged rows are left out, so only the 19th
    // loads.
    execute("UPDATE payouts SET ranks = 7 WHERE day = " +
            std::to_string(numora::DayCount::fromCivil(2026, 8, 17)));
    execute("INSERT INTO payouts (day, ranks, winners1, cents1) VALUES (47000, 9, 1, 'viel')");
    const PayoutTable table = store.load();
    EXPECT_EQ(table.size(), 1u);
    ASSERT_EQ(table.problems().size(), 2u);
    EXPECT_NE(table.problems()[0].find("payouts of 17.08.2026 are damaged"), std::string::npos)
        << table.problems()[0];
    EXPECT_NE(table.problems()[1].find("payouts of 04.09.2028 are damaged"), std::string::npos)
        << table.problems()[1];
}

// Two imports at once both land: the second waits for the first's lock.
TEST_F(PayoutStoreTest, TwoImportsAtOnceKeepEveryPayout) {
    // Two files of 28 days each, August and July 2025, whose days never overlap, so 56 distinct
    // days must be stored.
    std::string august = kHeaderNine;
    std::string july = kHeaderNine;
    for (int d = 1; d <= 28; ++d) {
        const std::string day = (d < 10 ? "0" : "") + std::to_string(d);
        august += lineNine(day + "/08/2025");
        july += lineNine(day + "/07/2025");
    }
    const auto first = csv("august.csv", august);
    const auto second = csv("july.csv", july);
    std::vector<std::string> problems;
    // The other thread imports through its own DrawFile on the same folder; its problems go into a
    // vector read only after join.
    std::thread other([&] {
        for (int i = 0; i < 5; ++i)
            for (const std::string& p :
                 DrawImport::run(DrawFile(folder.path()), {first}).payoutProblems())
                problems.push_back(p);
    });
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(DrawImport::run(drawFile, {second}).payoutProblems().empty());
    other.join();
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(store.load().size(), 56u);
    EXPECT_EQ(drawFile.readAll().size(), 56u);
}

// The root user writes into any folder, so there the store's name taken by
// a folder stands in for a folder that cannot be written.
TEST_F(PayoutStoreTest, AStoreThatCannotBeWrittenCostsThePayoutsOnly) {
    const auto file = csv("a.csv", kHeaderNine + lineNine("19/08/2026"));
    std::filesystem::create_directory(folder / "draws");
    DrawFile otherFile(folder / "draws");
    if (::geteuid() == 0)
        std::filesystem::create_directory(folder / "draws" / PayoutStore::kFileName);
    else
        std::filesystem::permissions(folder / "draws", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
    DrawImport::Summary summary;
    try {
        summary = DrawImport::run(otherFile, {file});
    } catch (const quellmar::IoError&) {
        // Without root even the draw file cannot be written: nothing was stored.
        ASSERT_NE(::geteuid(), 0u);
        EXPECT_EQ(PayoutStore(folder / "draws").load().size(), 0u);
        return;
    }
    // With root the draw is stored and only the payouts fail, with one problem naming the store's
    // file.
    ASSERT_EQ(summary.payoutProblems().size(), 1u);
    EXPECT_NE(summary.payoutProblems()[0].find(PayoutStore::kFileName), std::string::npos)
        << summary.payoutProblems()[0];
    EXPECT_EQ(otherFile.readAll().size(), 1u);
}

// Reading needs no write access: the check of a read-only folder still
// finds the payouts.
TEST_F(PayoutStoreTest, AReadOnlyFolderStillGivesThePayouts) {
    DrawImport::run(drawFile, {csv("a.csv", kHeaderNine + lineNine("19/08/2026"))});
    // The folder turns read-only after the import and is made writable again straight after the
    // load, before any check.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    const PayoutTable table = store.load();
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_TRUE(table.problems().empty());
}
