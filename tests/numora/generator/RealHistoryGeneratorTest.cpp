/*
 * Runs the generator parts against the full imported draw history. The parts are RowRules' history
 * scan, the default rule chain, the pool from the real frequency statistic, the rarest chance
 * number and DrawMatchIndex. Each test recomputes the expected answer from the draws directly, by
 * counting or brute-force comparison, and checks the part against it. The fixture imports the
 * history into the session's draw file, reads it back and sets the window over every draw.
 */
#include "GeneratorFixture.h"
#include "numora/generator/ChanceChoice.h"
#include "numora/generator/DrawMatchIndex.h"
#include "numora/generator/NumberWeighting.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/generator/RowRules.h"
#include "support/OperatorHistory.h"

#include <algorithm>

using generatortest::day;
using numora::RowRules;
using numora::TZiehung;

namespace {

// All 2,797 draws of the operator's files, 06.10.2008 .. 19.08.2026.
class RealHistoryTest : public generatortest::GeneratorTest {
protected:
    // Read back from the draw file; earlierMatch treats lower indices as earlier draws.
    std::vector<TZiehung> draws;

    void SetUp() override {
        testsupport::importOperatorHistory(session.drawFile);
        draws = session.drawFile.readAll();
        setWindow(day(2008, 10, 6), day(2026, 8, 19));
    }

    static numora::TTippReihe asCandidate(const TZiehung& draw) {
        numora::TTippReihe row;
        // Only the five numbers and the chance are copied; other row fields keep their defaults.
        row.Zahlen = draw.Zahlen;
        row.Chance = draw.Chance;
        return row;
    }
    static int common(const TZiehung& a, const TZiehung& b) {
        int count = 0;
        // x counts once per occurrence in b.
        for (std::uint8_t x : a.Zahlen)
            count += static_cast<int>(std::count(b.Zahlen.begin(), b.Zahlen.end(), x));
        return count;
    }
    // Whether an earlier draw after Startdatum shares `size` numbers with draw i.
    bool earlierMatch(std::size_t i, int size) const {
        // Only draws strictly after Startdatum count, as the scan's expectation requires.
        for (std::size_t j = 0; j < i; ++j)
            if (draws[j].Datum > session.Startdatum && common(draws[i], draws[j]) >= size)
                return true;
        return false;
    }
};

} // namespace

TEST_F(RealHistoryTest, HistoryScanOfEveryDrawAgainstTheDrawsBeforeIt) {
    ASSERT_EQ(draws.size(), 2797u);
    RowRules rules(session.calculationParts(), {});
    // Match size 4: a draw fails once an earlier draw inside the window shares 4 or more numbers
    // with it.
    session.parameters.UpDown6.setPosition(4);
    int rejected = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        // Ending the window the day before each draw keeps the draw itself out of the scan.
        session.display.setPickerDay(draws[i].day() - 1);
        const bool passes = rules.Secheroderfuenfer(asCandidate(draws[i]));
        ASSERT_EQ(passes, !earlierMatch(i, 4)) << i;
        rejected += passes ? 0 : 1;
    }
    // The history must contain at least one such repeat, or the loop above tests only the passing
    // side.
    EXPECT_GT(rejected, 0);

    // Every draw matches itself once its day is inside the window.
    session.parameters.UpDown6.setPosition(5);
    // With the window over the whole history, each sampled draw, every 97th, finds itself with 5
    // matches.
    session.display.setPickerDay(day(2026, 8, 19));
    for (std::size_t i = 1; i < draws.size(); i += 97)
        EXPECT_FALSE(rules.Secheroderfuenfer(asCandidate(draws[i]))) << i;
}

TEST_F(RealHistoryTest, DefaultChainOnTheLastDraw) {
    RowRules rules(session.calculationParts(), {});
    const numora::TTippReihe lastDraw = asCandidate(draws.back()); // 14 18 21 26 44, chance 7
    // The defaults stop at the history scan. With CheckBox9 off the chain reaches the recent scan
    // and stops there. With the window ending before the draw and both sizes at 5, the draw passes
    // the whole chain.
    EXPECT_EQ(rules.check(lastDraw), RowRules::Verdict::HistoryScan);
    session.parameters.CheckBox9 = false;
    EXPECT_EQ(rules.check(lastDraw), RowRules::Verdict::RecentScan);
    session.display.setPickerDay(draws.back().day() - 1);
    session.parameters.CheckBox9 = true;
    session.parameters.UpDown6.setPosition(5);
    session.parameters.UpDown17.setPosition(5);
    EXPECT_EQ(rules.check(lastDraw), RowRules::Verdict::Accepted);
}

TEST_F(RealHistoryTest, PoolFromTheRealFrequencyStatistic) {
    // The draws of the end date and the two before it, as the calculation fetches them.
    session.display.ziehungWaehlen(session.Enddatum());
    numora::RecentDraws recent;
    recent.LetzteZiehung = session.display.aktuelleZiehung();
    session.display.previous();
    recent.VorletzteZiehung = session.display.aktuelleZiehung();
    session.display.previous();
    recent.VorvorletzteZiehung = session.display.aktuelleZiehung();
    ASSERT_EQ(recent.LetzteZiehung.zahl(1), 14);

    numora::TBerechnungsParameter& p = session.parameters;
    p.CheckBox2 = true;  // 30 %
    p.CheckBox14 = true; // 20 %
    // Other parameters stay as the session has them, base list included; the expectations below
    // show numbers of the last two draws removed and the third draw back kept.
    p.CheckBox10 = false;
    const numora::Zahlenpool pool =
        numora::NumberWeighting(session.calculationParts(), recent).build();

    std::array<int, 50> frequency{};
    for (const TZiehung& draw : draws)
        for (std::uint8_t number : draw.Zahlen)
            ++frequency[number];
    // Index 0 is unused, so both searches start at 1.
    const int lowest = *std::min_element(frequency.begin() + 1, frequency.end());
    const int highest = *std::max_element(frequency.begin() + 1, frequency.end());
    ASSERT_EQ(lowest, 255);
    ASSERT_EQ(highest, 327);
    // Top band 305.4 -> 305 .. 327 and 316.2 -> 316 .. 327; bottom 255 .. 269.4 -> 269 and 262.2 ->
    // 262.
    const auto expectedEntries = [&](int number) {
        const int f = frequency[static_cast<std::size_t>(number)];
        // Base list: one entry each, two for 1. A top band hit adds 2 and the narrower top band 1
        // more, and the bottom bands work the same way. A number drawn 320 times gets 1 + 2 + 1 =
        // 4.
        int entries = number == 1 ? 2 : 1;
        entries += (f >= 305 ? 2 : 0) + (f >= 316 ? 1 : 0);
        entries += (f <= 269 ? 2 : 0) + (f <= 262 ? 1 : 0);
        return entries;
    };
    const auto inDraw = [](const numora::AktuelleZiehung& draw, int number) {
        for (int k = 1; k <= 5; ++k)
            if (draw.zahl(k) == number)
                return true;
        return false;
    };
    int total = 0;
    for (int number = 1; number <= 49; ++number) {
        const bool removed =
            inDraw(recent.LetzteZiehung, number) || inDraw(recent.VorletzteZiehung, number);
        // Numbers of the last two draws have no entries at all.
        const int expected = removed ? 0 : expectedEntries(number);
        EXPECT_EQ(pool.entriesOf(number), expected) << number;
        total += expected;
    }
    EXPECT_EQ(pool.count(), total);
    EXPECT_TRUE(pool.canCompleteRow());
}

TEST_F(RealHistoryTest, RarestChanceNumberOfTheRealHistory) {
    std::array<int, 11> frequency{};
    for (const TZiehung& draw : draws)
        ++frequency[draw.Chance];
    const auto rarest = [&](const std::vector<int>& avoided) {
        int best = 0;
        for (int chance = 1; chance <= 10; ++chance) {
            if (std::find(avoided.begin(), avoided.end(), chance) != avoided.end())
                continue;
            // <= lets a later number win a tie, so the highest of equally rare numbers is taken.
            if (best == 0 || frequency[static_cast<std::size_t>(chance)] <=
                                 frequency[static_cast<std::size_t>(best)])
                best = chance;
        }
        return best;
    };
    std::vector<int> lastFour;
    // The chance numbers of the last four draws form the avoided set.
    for (std::size_t i = draws.size() - 4; i < draws.size(); ++i)
        lastFour.push_back(draws[i].Chance);

    numora::RandomGenerator random([] { return 1u; });
    numora::TTippReihe candidate;
    session.parameters.CheckBox16 = false;
    EXPECT_EQ(numora::ChanceChoice(session.calculationParts(), random).choose(candidate),
              rarest({}));
    session.parameters.CheckBox16 = true;
    const int chosen = numora::ChanceChoice(session.calculationParts(), random).choose(candidate);
    EXPECT_EQ(std::find(lastFour.begin(), lastFour.end(), chosen), lastFour.end());
    // Compared by frequency rather than by number, so any number tied with the rarest allowed one
    // passes.
    EXPECT_EQ(frequency[static_cast<std::size_t>(chosen)],
              frequency[static_cast<std::size_t>(rarest(lastFour))]);
}

// The index answers what a scan comparing each draw with Zettelcheck answers,
// for every match size, with and without the chance number, over random rows.
TEST_F(RealHistoryTest, IndexedScanAgreesWithZettelcheckOverEveryDraw) {
    // Reference answer: a linear scan with Zettelcheck over every draw, stopping at the first draw
    // with enough matches.
    const auto scanned = [&](const numora::TTippReihe& row, int matchSize, bool countChance) {
        const std::array<int, 5> zahlen = {row.Zahlen[0], row.Zahlen[1], row.Zahlen[2],
                                           row.Zahlen[3], row.Zahlen[4]};
        for (const TZiehung& draw : draws) {
            session.check.Zettelcheck(numora::AktuelleZiehung::from(draw), zahlen, row.Chance);
            // A chance hit counts as one more match only when countChance is set.
            const int count = session.check.Uebereinstimmung +
                              (countChance && session.check.ChanceTreffer ? 1 : 0);
            if (count >= matchSize)
                return true;
        }
        return false;
    };
    // A fixed seed and a still clock make the random rows the same on every run.
    numora::RandomGenerator random([] { return 1u; }, 20260819u);
    for (int matchSize = 2; matchSize <= 6; ++matchSize)
        for (bool countChance : {false, true}) {
            const numora::DrawMatchIndex index(draws, matchSize, countChance);
            int matched = 0;
            for (int trial = 0; trial < 400; ++trial) {
                numora::TTippReihe row;
                // Every fifth row is a past draw, so that large sizes also match.
                if (trial % 5 == 0) {
                    // The repeated past draw gets a random chance, so chance hits vary even for
                    // exact repeats.
                    row = asCandidate(draws[static_cast<std::size_t>(
                        random.below(static_cast<int>(draws.size())))]);
                    row.Chance = static_cast<std::uint8_t>(random.below(10) + 1);
                } else {
                    // A number already among the first k places is drawn again, so the five
                    // numbers are distinct.
                    for (std::size_t k = 0; k < 5;) {
                        const auto number = static_cast<std::uint8_t>(random.below(49) + 1);
                        if (std::find(row.Zahlen.begin(), row.Zahlen.begin() + k, number) ==
                            row.Zahlen.begin() + k)
                            row.Zahlen[k++] = number;
                    }
                    row.Chance = static_cast<std::uint8_t>(random.below(10) + 1);
                }
                const bool expected = scanned(row, matchSize, countChance);
                ASSERT_EQ(index.matches(row), expected)
                    << matchSize << " " << countChance << " trial " << trial;
                matched += expected ? 1 : 0;
            }
            // Without the chance only five numbers can match, so size 6 is not required to match
            // at all.
            if (matchSize <= 5 || countChance)
                EXPECT_GT(matched, 0) << matchSize << " " << countChance;
        }
}
