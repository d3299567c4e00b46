/*
 * Checks OperatorHistoryImport, which turns the operator's semicolon-separated history files into
 * TZiehung records and merges them into a DrawFile. parse finds columns by header name, so both
 * layouts here load, one with a numero_jokerplus column and one with rapport_du_rang1 in its
 * place. merge writes the draws into the file in date order, replacing a stored draw of the same
 * day and reporting added and replaced counts. Bad lines raise a FormatError naming file and line,
 * and merges from two threads must both land.
 */
#include "numora/draws/OperatorHistoryImport.h"

#include "common/FormatError.h"
#include "numora/draws/DayCount.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <thread>

using numora::DrawFile;
using numora::OperatorHistoryImport;
using numora::TZiehung;

namespace {

// Two draws, newest first, with unsorted balls; the joker column gives the seven digits.
const char* kOldLayout =
    "annee_numero_de_tirage;jour_de_tirage;date_de_tirage;date_de_forclusion;boule_1;boule_2;boule_"
    "3;"
    "boule_4;boule_5;numero_chance;combinaison_gagnante_en_ordre_croissant;numero_jokerplus;devise;"
    "\n"
    "2008119;MERCREDI;08/10/2008;08/12/2008;44;2;17;30;9;3;2-9-17-30-44+3;4 674 648;eur;\n"
    "2008118;LUNDI   ;06/10/2008;06/12/2008;48;3;41;22;17;7;3-17-22-41-48+7;1 234 567;eur;\n";

// rapport_du_rang1 takes the joker column's place; the 08/10/2008 line differs from the old
// layout's, so the merge test sees it as a replacement.
const char* kNewLayout =
    "annee_numero_de_tirage;jour_de_tirage;date_de_tirage;date_de_forclusion;boule_1;boule_2;boule_"
    "3;"
    "boule_4;boule_5;numero_chance;combinaison_gagnante_en_ordre_croissant;rapport_du_rang1;devise;"
    "\n"
    "26099;MERCREDI;11/10/2008;18/11/2026;14;21;26;18;44;7;14-18-21-26-44+7;2000000,00;eur;\n"
    "26098;LUNDI;08/10/2008;16/11/2026;1;2;3;4;5;6;1-2-3-4-5+6;2000000,00;eur;\n";

} // namespace

TEST(OperatorHistoryImport, ReadsColumnsByNameSortsNumbersAndTakesJokerDigits) {
    const std::vector<TZiehung> draws = OperatorHistoryImport::parse(kOldLayout, "old.csv");
    ASSERT_EQ(draws.size(), 2u);
    // parse keeps file order, so index 1 is the 06/10/2008 line: day 39727, balls 48;3;41;22;17
    // sorted to 3 17 22 41 48, and the joker "1 234 567" split into digits 1 to 7.
    const TZiehung& first = draws[1];
    EXPECT_EQ(first.Datum, 39727.0);
    EXPECT_EQ(first.Zahlen, (std::array<std::uint8_t, 5>{3, 17, 22, 41, 48}));
    EXPECT_EQ(first.Chance, 7);
    EXPECT_EQ(first.Ziffern, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(first.Frei13, 0);
    EXPECT_EQ(first.Frei15, 0);
    const std::vector<TZiehung> newer = OperatorHistoryImport::parse(kNewLayout, "new.csv");
    // Without a joker column the digits stay all zero.
    EXPECT_EQ(newer[0].Ziffern, (std::array<std::uint8_t, 7>{}));
}

TEST(OperatorHistoryImport, MergeSortsByDateAndReplacesTheSameDate) {
    testsupport::TempFolder folder;
    const DrawFile file(folder.path());
    auto result =
        OperatorHistoryImport::merge(file, OperatorHistoryImport::parse(kOldLayout, "old.csv"));
    EXPECT_EQ(result.added, 2u);
    // The second merge adds the 11th and replaces the stored 8th, leaving days 39727, 39729 and
    // 39732 for the 6th, 8th and 11th, with the 8th now holding 1 2 3 4 5 from the newer file.
    result =
        OperatorHistoryImport::merge(file, OperatorHistoryImport::parse(kNewLayout, "new.csv"));
    EXPECT_EQ(result.added, 1u);
    EXPECT_EQ(result.replaced, 1u);
    const std::vector<TZiehung> all = file.readAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].day(), 39727);
    EXPECT_EQ(all[1].day(), 39729);
    EXPECT_EQ(all[1].Zahlen, (std::array<std::uint8_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(all[2].day(), 39732);
}

TEST(OperatorHistoryImport, MalformedLineNamesFileAndLine) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"1;LUNDI;32/10/2008;x;1;2;3;4;5;6;x;1 234 567;eur;", "is not a date"},
        {"1;LUNDI;257/08/2026;x;1;2;3;4;5;6;x;1 234 567;eur;", "\"257/08/2026\" is not a date"},
        {"1;LUNDI;01/08/67562;x;1;2;3;4;5;6;x;1 234 567;eur;", "\"01/08/67562\" is not a date"},
        {"1;LUNDI;06/10/2008;x;1;2;3;4;50;6;x;1 234 567;eur;", "ball 5"},
        {"1;LUNDI;06/10/2008;x;1;2;3;4;4;6;x;1 234 567;eur;", "not distinct"},
        {"1;LUNDI;06/10/2008;x;1;2;3;4;5;11;x;1 234 567;eur;", "chance number"},
        {"1;LUNDI;06/10/2008;x;1;2;3;4;5;6;x;1 234;eur;", "seven digits"},
        {"1;LUNDI;06/10/2008;x;1;2;3", "fields"},
    };
    const std::string header =
        std::string(kOldLayout).substr(0, std::string(kOldLayout).find('\n') + 1);
    for (const Case& c : cases) {
        const std::string text =
            header + "2008118;LUNDI;04/10/2008;x;1;2;3;4;5;6;x;1 234 567;eur;\n" + c.line + "\n";
        try {
            OperatorHistoryImport::parse(text, "bad.csv");
            ADD_FAILURE() << c.line;
        } catch (const quellmar::FormatError& error) {
            EXPECT_EQ(error.line(), 3u);
            EXPECT_NE(std::string(error.what()).find("bad.csv, line 3"), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(OperatorHistoryImport, RealHistoryGives2797AscendingDraws) {
    testsupport::TempFolder folder;
    const DrawFile file(folder.path());
    std::size_t added = 0;
    // The four real files together give 2,797 distinct draws; at 32 bytes per record the file is
    // 2797 × 32 bytes.
    for (const char* name :
         {"nouveau_loto.csv", "loto2017.csv", "loto_201902.csv", "loto_201911.csv"})
        added +=
            OperatorHistoryImport::merge(file, OperatorHistoryImport::parseFile(
                                                   std::filesystem::path(QUELLMAR_FDJ_DIR) / name))
                .added;
    EXPECT_EQ(added, 2797u);
    const std::vector<TZiehung> all = file.readAll();
    ASSERT_EQ(all.size(), 2797u);
    EXPECT_EQ(all.front().day(), 39727);
    EXPECT_EQ(all.front().Zahlen, (std::array<std::uint8_t, 5>{19, 24, 27, 33, 41}));
    EXPECT_EQ(all.front().Chance, 9);
    EXPECT_EQ(all.back().day(), numora::DayCount::fromCivil(2026, 8, 19));
    // Strictly ascending dates also prove that no day is stored twice.
    for (std::size_t i = 1; i < all.size(); ++i)
        ASSERT_LT(all[i - 1].Datum, all[i].Datum) << i;
    EXPECT_EQ(std::filesystem::file_size(file.path()), 2797u * 32u);
}

// Two imports into one folder at once: each re-reads the file under the lock,
// so neither drops the other's draws.
TEST(OperatorHistoryImport, TwoImportsAtOnceBothLand) {
    testsupport::TempFolder folder;
    const DrawFile file(folder.path());
    constexpr int kDrawsEach = 40;
    // One thread writes even days from 40000, the other odd days from 40001, so no merge replaces
    // the other's draw and all 80 must be stored.
    const auto importer = [&](int firstDay) {
        for (int i = 0; i < kDrawsEach; ++i) {
            TZiehung draw;
            draw.Datum = firstDay + 2 * i;
            draw.Zahlen = {1, 2, 3, 4, 5};
            draw.Chance = 1;
            OperatorHistoryImport::merge(file, {draw});
        }
    };
    std::thread first(importer, 40000);
    std::thread second(importer, 40001);
    first.join();
    second.join();
    EXPECT_EQ(file.readAll().size(), 2u * kDrawsEach);
    // Only the draw file itself remains in the folder afterwards.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}
