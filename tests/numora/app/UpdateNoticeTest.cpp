/*
 * Checks the texts UpdateNotice builds after an update: the summary from the new draws, the body
 * from the tip-file wins, and the fixed wording for failed downloads. The helpers build
 * TipFileWins::Win values dated Wednesday 09.12.2026 or Saturday 12.12.2026, with a path under
 * /data/Tipps/ of which only the file name shows in the body. Every notice uses a default Wording,
 * so all expected strings are the German texts.
 */
#include "numora/app/UpdateNotice.h"

#include "numora/draws/DayCount.h"
#include "support/DrawFixture.h"

#include <gtest/gtest.h>

using numora::TipFileWins;
using numora::UpdateNotice;

namespace {

// Day number of Wednesday 09.12.2026, the day of every win made by win().
const int kWednesday = numora::DayCount::fromCivil(2026, 12, 9);

TipFileWins::Win win(const char* file, int row, int rank, int hits, bool chance,
                     std::optional<std::int64_t> cents) {
    return {kWednesday,   row,  rank,  cents, std::string("/data/Tipps/") + file,
            std::nullopt, hits, chance};
}

TipFileWins::Win saturdayWin(const char* file, int row, int rank, int hits, bool chance,
                             std::optional<std::int64_t> cents) {
    TipFileWins::Win result = win(file, row, rank, hits, chance, cents);
    result.day = numora::DayCount::fromCivil(2026, 12, 12);
    return result;
}

} // namespace

// The summary names the newest new draw, whatever the order they came in,
// and how many more came.
TEST(UpdateNoticeTest, TheSummaryNamesTheNewestDrawAndHowManyMoreCame) {
    const numora::TZiehung monday = testsupport::draw(2026, 12, 7, {30, 31, 32, 33, 34}, 9);
    const numora::TZiehung wednesday = testsupport::draw(2026, 12, 9, {1, 2, 3, 4, 5}, 6);
    const numora::TZiehung saturday = testsupport::draw(2026, 12, 12, {7, 8, 9, 10, 11}, 2);
    const struct {
        std::vector<numora::TZiehung> draws;
        const char* summary;
    } cases[] = {
        {{wednesday}, "Loto Mittwoch 09.12.2026: 1 2 3 4 5 n° 6"},
        {{saturday, wednesday}, "Loto Samstag 12.12.2026: 7 8 9 10 11 n° 2 + 1 weitere Ziehung"},
        {{monday, saturday, wednesday},
         "Loto Samstag 12.12.2026: 7 8 9 10 11 n° 2 + 2 weitere Ziehungen"},
    };
    for (const auto& c : cases) {
        // The newest draw leads whatever the input order, so {monday, saturday, wednesday} gives
        // Saturday plus "2 weitere Ziehungen", the plural following the count.
        const auto notice = UpdateNotice::forNewDraws(c.draws, {}, 1, numora::Wording());
        ASSERT_TRUE(notice) << c.summary;
        EXPECT_EQ(notice->summary, c.summary);
    }
    // Without new draws there is no notice at all, even when three tip files were checked.
    EXPECT_EQ(UpdateNotice::forNewDraws({}, {}, 3, numora::Wording()), std::nullopt);
}

// One line per tip file that won, its winning rows together, a win on the
// second draw named as such; a row that repeats a number won nothing; no win
// says in how many files.
TEST(UpdateNoticeTest, TheBodyHasOneLinePerWinningTipFileOrSaysThereWasNone) {
    // A win carrying a repeated number is dropped from the body, so this case reads as no win in
    // one file.
    TipFileWins::Win repeated = win("20261209.qlt", 2, 0, 0, false, std::nullopt);
    repeated.repeatedNumber = 14;
    // Marked as a second-draw win, its part reads "2nd tirage 3" in place of the hit count and "+
    // n°".
    TipFileWins::Win second = win("20261209.qlt", 5, 3, 3, false, 2360);
    second.secondDraw = true;
    const struct {
        std::vector<TipFileWins::Win> wins;
        std::size_t files;
        const char* body;
    } cases[] = {
        {{win("20261209.qlt", 3, 5, 3, true, 2700)},
         1,
         "20261209.qlt: Reihe 3 · 3 + n° · Rang 5 · 27,00 €"},
        {{win("20261209.qlt", 1, 6, 3, false, 2090),
          saturdayWin("20261212.qlt", 4, 1, 5, true, std::nullopt),
          win("20261209.qlt", 7, 2, 5, false, 12345678)},
         2,
         "20261209.qlt: Reihe 1 · 3 · Rang 6 · 20,90 €; Reihe 7 · 5 · Rang 2 · 123.456,78 €\n"
         "20261212.qlt: Reihe 4 · 5 + n° · Rang 1 · Betrag unbekannt"},
        {{win("20261209.qlt", 5, 9, 2, true, 220), second},
         1,
         "20261209.qlt: Reihe 5 · 2 + n° · Rang 9 · 2,20 €; Reihe 5 · 2nd tirage 3 · Rang 3 · "
         "23,60 €"},
        {{repeated}, 1, "Kein Gewinn in 1 Tippdatei"},
        {{}, 3, "Kein Gewinn in 3 Tippdateien"},
        {{}, 0, "Keine Tippdatei zu den neuen Ziehungen"},
    };
    const numora::TZiehung draw = testsupport::draw(2026, 12, 9, {1, 2, 3, 4, 5}, 6);
    for (const auto& c : cases) {
        // Amounts are cents in German format: 2700 gives "27,00 €", 12345678 gives "123.456,78 €",
        // and no amount gives "Betrag unbekannt". Wins of one file are joined with "; " on one
        // line even when another file's win lies between them in the input.
        const auto notice = UpdateNotice::forNewDraws({draw}, c.wins, c.files, numora::Wording());
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->body, c.body);
        // Both actions, "default" and "open", carry the same label.
        ASSERT_EQ(notice->actions.size(), 2u);
        EXPECT_EQ(notice->actions[0].key, "default");
        EXPECT_EQ(notice->actions[1].key, "open");
        for (const quellmar::Notice::Action& action : notice->actions)
            EXPECT_EQ(action.label, "Öffnen");
    }
}

// Every address with its reason; an archive that was read but ends long ago
// is named with its last draw.
TEST(UpdateNoticeTest, AFailureNamesEveryAddressAndReasonAndOffersNoButton) {
    // A failure holds an address, a reason and an optional last draw day; with a last day it is
    // told as an archive ending with that draw, without the reason and without the closing
    // sentence.
    const UpdateNotice::Failure notFound{"https://a.example/1.zip", "HTTP-Status 404 Not Found",
                                         std::nullopt};
    const UpdateNotice::Failure stale{"https://a.example/1.zip", "",
                                      numora::DayCount::fromCivil(2026, 8, 19)};
    const struct {
        std::vector<UpdateNotice::Failure> failures;
        const char* body;
    } cases[] = {
        {{notFound, {"https://a.example/2.zip", "Host not found", std::nullopt}},
         "https://a.example/1.zip konnte nicht gelesen werden: HTTP-Status 404 Not Found\n"
         "https://a.example/2.zip konnte nicht gelesen werden: Host not found\n"
         "Von dort wurde nichts gespeichert."},
        {{stale},
         "Das Archiv https://a.example/1.zip endet mit der Ziehung vom 19.08.2026; der "
         "Lotteriebetreiber hat es vielleicht verlegt"},
    };
    for (const auto& c : cases) {
        const quellmar::Notice notice = UpdateNotice::forFailures(c.failures, numora::Wording());
        // All failures share one summary and never offer an action.
        EXPECT_EQ(notice.summary, "Loto: Aktualisierung fehlgeschlagen");
        EXPECT_EQ(notice.body, c.body);
        EXPECT_TRUE(notice.actions.empty());
    }
}
