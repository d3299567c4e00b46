/*
 * Tests RowRules, which judges a candidate row against the session's parameters and returns a
 * Verdict naming the first rule it breaks, or Accepted. RowRulesTest runs a table of cases near
 * each rule's edge. It rebuilds the parameters and a RowRules for every case, against three recent
 * draws with CheckBox9 and CheckBox28 switched off. RowScanTest writes six draws around a window
 * and drives the two file scans, Secheroderfuenfer and dreierodervierer, alone and inside check.
 * Several cases change parameters after RowRules is built, which shows the rules read them live at
 * every check.
 */
#include "numora/generator/RowRules.h"

#include "GeneratorFixture.h"
#include "common/IoError.h"

#include <functional>
#include <string>

using generatortest::day;
using generatortest::reihe;
using generatortest::ziehung;
using numora::RowRules;
using numora::TBerechnungsParameter;
using Verdict = numora::RowRules::Verdict;

namespace {

class RowRulesTest : public generatortest::GeneratorTest {
protected:
    // Listed newest first: the bounds cases compare the candidate with the first draw for
    // LetzteZiehung, the second for VorletzteZiehung and the third for VorvorletzteZiehung. Each
    // draw's chance equals its position, which the chance case relies on.
    numora::RecentDraws recent{ziehung({10, 20, 30, 40, 45}, 1), ziehung({11, 21, 31, 41, 46}, 2),
                               ziehung({12, 22, 32, 42, 47}, 3)};

    // Only the tests that look at the candidate alone.
    void SetUp() override {
        session.parameters.CheckBox9 = false;
        session.parameters.CheckBox28 = false;
    }
};

// One row of the verdict table; set receives freshly reset parameters and changes only what the
// case needs, and name is printed when the verdict differs.
struct Case {
    std::string name;
    std::function<void(TBerechnungsParameter&)> set;
    numora::TTippReihe candidate;
    Verdict expected;
};

} // namespace

TEST_F(RowRulesTest, EachRuleAcceptsAndRejectsAtItsEdge) {
    using P = TBerechnungsParameter;
    // Default parameters: the run-of-three rule is on, as the case turning CheckBox18 off shows,
    // and cross sums from 50 to 200 pass.
    const auto none = [](P&) {};
    const auto forcePair = [](P& p) { p.CheckBox8 = true; };
    // One prime fails; two primes plus a prime chance (5) pass, so the chance takes part in the
    // count, as primzahlen shows below.
    const auto primes = [](P& p) {
        p.CheckBox22 = true;
        p.UpDown10.setPosition(2);
    };
    // The two candidates sum to 26 and 27, under the 50 the cross-sum cases accept, so UpDown1 is
    // moved for them alone to let the even rule decide.
    const auto even = [](P& p) {
        p.UpDown1.setPosition(21);
        p.CheckBox25 = true;
        p.UpDown15.setPosition(2);
    };
    const auto odd = [](P& p) {
        p.CheckBox26 = true;
        p.UpDown16.setPosition(3);
    };
    // b4, b5 and b11 bound the overlap with the last, the before-last and the third draw. Two
    // numbers shared with a draw whose bound is 1 fail, and a bound of 0 accepts even a full copy
    // of the draw. The returned lambda captures the bounds by value, so it outlives this call.
    const auto bounds = [](int b4, int b5, int b11) {
        return [=](P& p) {
            p.UpDown4.setPosition(b4);
            p.UpDown5.setPosition(b5);
            p.UpDown11.setPosition(b11);
        };
    };
    // The last case shows the order: {1,3,5,7,9} also lies under the cross-sum floor (sum 25), yet
    // ForcedPair is reported, so the pair test runs before the cross-sum test.
    const Case cases[] = {
        {"run of three", none, reihe({4, 5, 6, 20, 30}), Verdict::RunOfThree},
        {"run of three at the end", none, reihe({4, 15, 28, 29, 30}), Verdict::RunOfThree},
        {"two pairs", none, reihe({4, 5, 20, 21, 30}), Verdict::Accepted},
        {"pair at the end", none, reihe({4, 5, 20, 30, 31}), Verdict::Accepted},
        {"run of three allowed", [](P& p) { p.CheckBox18 = false; }, reihe({4, 5, 6, 20, 30}),
         Verdict::Accepted},
        {"no pair", forcePair, reihe({1, 10, 20, 30, 40}), Verdict::ForcedPair},
        {"pair at the start", forcePair, reihe({1, 2, 20, 30, 40}), Verdict::Accepted},
        {"pair at the end", forcePair, reihe({1, 10, 20, 39, 40}), Verdict::Accepted},
        {"cross sum 50", none, reihe({5, 8, 10, 12, 15}), Verdict::Accepted},
        {"cross sum 49", none, reihe({4, 8, 10, 12, 15}), Verdict::CrossSum},
        {"cross sum 200", none, reihe({35, 38, 41, 42, 44}), Verdict::Accepted},
        {"cross sum 201", none, reihe({35, 38, 41, 42, 45}), Verdict::CrossSum},
        {"primes with the chance", primes, reihe({2, 13, 20, 30, 40}, 5), Verdict::Accepted},
        {"one prime", primes, reihe({4, 13, 20, 30, 40}, 4), Verdict::Primes},
        {"one even", even, reihe({1, 3, 5, 7, 10}), Verdict::Even},
        {"two even", even, reihe({1, 3, 5, 8, 10}), Verdict::Accepted},
        {"two odd", odd, reihe({2, 4, 5, 7, 40}), Verdict::Odd},
        {"three odd", odd, reihe({2, 5, 7, 9, 40}), Verdict::Accepted},
        {"two of the last draw", bounds(1, 0, 0), reihe({10, 20, 33, 37, 44}),
         Verdict::LetzteZiehung},
        {"one of the last draw", bounds(1, 0, 0), reihe({10, 21, 33, 37, 44}), Verdict::Accepted},
        {"bound 0 leaves it to the pool", bounds(0, 0, 0), reihe({10, 20, 30, 40, 45}),
         Verdict::Accepted},
        {"two of the draw before", bounds(0, 1, 0), reihe({11, 21, 33, 37, 44}),
         Verdict::VorletzteZiehung},
        {"two of the third draw", bounds(0, 0, 1), reihe({12, 22, 33, 37, 44}),
         Verdict::VorvorletzteZiehung},
        {"overlap unchecked",
         [](P& p) {
             // With CheckBox23 off, three numbers shared with the third draw pass even at bound 1,
             // so CheckBox23 switches that overlap test on.
             p.CheckBox23 = false;
             p.UpDown11.setPosition(1);
         },
         reihe({12, 22, 32, 37, 44}), Verdict::Accepted},
        {"a chance equal to the draw's is not counted", bounds(2, 0, 0),
         reihe({10, 20, 33, 37, 44}, 1), Verdict::Accepted},
        {"the first failing test decides", forcePair, reihe({1, 3, 5, 7, 9}), Verdict::ForcedPair},
    };
    for (const Case& c : cases) {
        // Resetting to a default-constructed parameter set undoes SetUp's switches as well, so
        // SetUp is called again before the case applies its own changes.
        session.parameters = TBerechnungsParameter{};
        SetUp();
        c.set(session.parameters);
        RowRules rules(session.calculationParts(), recent);
        EXPECT_EQ(rules.check(c.candidate), c.expected) << c.name;
    }
}

// {2,13,47} give three primes and the chance 7 a fourth, while Zusatzwert 3, a prime too, is left
// out: 4. The second row has no prime and a chance of 10: 0.
TEST(RowRulesPrimzahlen, CountsTheChanceButNotTheHiddenValue) {
    numora::TTippReihe row = reihe({2, 13, 20, 47, 49}, 7);
    row.Zusatzwert = 3;
    EXPECT_EQ(RowRules::primzahlen(row), 4);
    EXPECT_EQ(RowRules::primzahlen(reihe({1, 4, 9, 25, 49}, 10)), 0);
}

namespace {

// Draws around the window 10.01.2015 (exclusive) .. 10.03.2015.
class RowScanTest : public generatortest::GeneratorTest {
protected:
    // The window excludes Startdatum and includes Enddatum, as the first and fifth stored draws
    // show.
    const int start = day(2015, 1, 10);
    const int end = day(2015, 3, 10);

    void SetUp() override {
        using testsupport::draw;
        writeDraws({draw(2015, 1, 10, {1, 2, 3, 4, 5}, 1),        // on Startdatum: outside
                    draw(2015, 1, 20, {10, 11, 12, 30, 40}, 3),   // in the window
                    draw(2015, 2, 10, {15, 16, 17, 18, 19}, 4),   // exactly 4 weeks before the end
                    draw(2015, 2, 11, {21, 23, 25, 27, 29}, 5),   // inside 4 weeks
                    draw(2015, 3, 10, {6, 7, 8, 9, 49}, 6),       // on Enddatum: inside
                    draw(2015, 3, 11, {41, 42, 43, 44, 45}, 7)}); // after Enddatum: outside
        // Set after the draws are written, so the window is laid over the file as it now stands.
        setWindow(start, end);
    }
    // Both helpers build RowRules with no recent draws and call one scan directly; true means the
    // candidate passes.
    bool history(const numora::TTippReihe& candidate) {
        RowRules rules(session.calculationParts(), {});
        return rules.Secheroderfuenfer(candidate);
    }
    bool recentScan(const numora::TTippReihe& candidate) {
        RowRules rules(session.calculationParts(), {});
        return rules.dreierodervierer(candidate);
    }
};

} // namespace

// UpDown6 is the number of matches that fails a candidate, and CheckBox31 counts an equal chance
// as one more match. For example, three numbers of the 20 January draw plus its chance 3 make four
// and fail, while chance 2 passes. Six matches are out of reach without CheckBox31. Each case sets
// both fields, so nothing carries over between cases.
TEST_F(RowScanTest, HistoryScanSeesOnlyTheWindow) {
    struct ScanCase {
        const char* name;
        int matchSize;
        bool countChance;
        numora::TTippReihe candidate;
        bool passes;
    };
    const ScanCase cases[] = {
        {"four of a window draw", 4, false, reihe({10, 11, 12, 30, 41}), false},
        {"three of a window draw", 4, false, reihe({10, 11, 12, 31, 41}), true},
        {"three and the chance", 4, true, reihe({10, 11, 12, 31, 41}, 3), false},
        {"three and another chance", 4, true, reihe({10, 11, 12, 31, 41}, 2), true},
        {"draw on Startdatum", 4, false, reihe({1, 2, 3, 4, 6}), true},
        {"draw on Enddatum", 4, false, reihe({6, 7, 8, 9, 48}), false},
        {"draw after Enddatum", 3, false, reihe({41, 42, 43, 44, 45}), true},
        {"six needs the chance", 6, false, reihe({10, 11, 12, 30, 40}, 3), true},
        {"six with the chance", 6, true, reihe({10, 11, 12, 30, 40}, 3), false},
    };
    for (const ScanCase& c : cases) {
        session.parameters.UpDown6.setPosition(c.matchSize);
        session.parameters.CheckBox31 = c.countChance;
        EXPECT_EQ(history(c.candidate), c.passes) << c.name;
    }
}

TEST_F(RowScanTest, RecentScanCountsWeeksBackFromEnddatum) {
    // Three shared numbers fail a candidate within four weeks, which is 28 days before Enddatum.
    // The draw exactly 28 days back is outside, the one 27 days back and the one on Enddatum are
    // inside, and the one after Enddatum is outside.
    session.parameters.UpDown17.setPosition(3);
    session.parameters.UpDown18.setPosition(4);
    EXPECT_TRUE(recentScan(reihe({15, 16, 17, 30, 40}))) << "28 days before the end";
    EXPECT_FALSE(recentScan(reihe({21, 23, 25, 30, 40}))) << "27 days before the end";
    EXPECT_FALSE(recentScan(reihe({6, 7, 8, 30, 40}))) << "on the end date";
    EXPECT_TRUE(recentScan(reihe({41, 42, 43, 30, 40}))) << "after the end date";

    // 420 days back from Enddatum reach past Startdatum, so the recent scan is not held to the
    // history window. Moving the picker day shows the days are counted back from it: at Startdatum
    // plus 420 the Startdatum draw sits on the excluded edge and passes, and at plus 419 it is
    // inside and fails.
    session.parameters.UpDown18.setPosition(60); // 420 days reach Startdatum's draw
    EXPECT_FALSE(recentScan(reihe({1, 2, 3, 30, 40})));
    session.display.setPickerDay(day(2015, 1, 10) + 420);
    EXPECT_TRUE(recentScan(reihe({1, 2, 3, 30, 41})));
    session.display.setPickerDay(day(2015, 1, 10) + 419);
    EXPECT_FALSE(recentScan(reihe({1, 2, 3, 30, 41})));
}

TEST_F(RowScanTest, ScansRunInTheChainAfterTheCheapTests) {
    session.parameters.UpDown6.setPosition(4);
    RowRules rules(session.calculationParts(), {});
    // This candidate would also fail the history scan, but the run of three 10, 11, 12 is found
    // first.
    EXPECT_EQ(rules.check(reihe({10, 11, 12, 30, 41})), Verdict::RunOfThree);
    // It shares 10, 12, 30 and 40 with the 20 January draw, four matches at UpDown6 4.
    EXPECT_EQ(rules.check(reihe({10, 12, 14, 30, 40})), Verdict::HistoryScan);
    // It shares 21, 23 and 25 with the 11 February draw, which the recent scan catches under its
    // default settings. Switching CheckBox28 off on the same RowRules lets it through.
    EXPECT_EQ(rules.check(reihe({21, 23, 25, 31, 33})), Verdict::RecentScan);
    session.parameters.CheckBox28 = false;
    EXPECT_EQ(rules.check(reihe({21, 23, 25, 31, 33})), Verdict::Accepted);
}

TEST_F(RowScanTest, ParametersMovedDuringTheRunTakeEffectAtOnce) {
    numora::RecentDraws recent;
    recent.LetzteZiehung = ziehung({10, 20, 30, 40, 45});
    // Only the last draw is set. The candidate shares three numbers with it and four with the 20
    // January draw, so the verdict moves from the history scan to LetzteZiehung (bound 2) and then
    // to Accepted (bound 3) as the parameters change.
    RowRules rules(session.calculationParts(), recent);
    const numora::TTippReihe candidate = reihe({10, 11, 13, 30, 40});
    session.parameters.CheckBox28 = false;
    EXPECT_EQ(rules.check(candidate), Verdict::HistoryScan);
    session.parameters.UpDown6.setPosition(6);
    session.parameters.UpDown4.setPosition(2);
    EXPECT_EQ(rules.check(candidate), Verdict::LetzteZiehung);
    session.parameters.UpDown4.setPosition(3);
    EXPECT_EQ(rules.check(candidate), Verdict::Accepted);
}

TEST_F(RowScanTest, ScanLeavesTheChartEmpty) {
    // The scan leaves the chart with no bars, so a bar that was already there is removed too.
    session.chart.addBar(1, 5);
    EXPECT_FALSE(history(reihe({10, 11, 12, 30, 41})));
    EXPECT_EQ(session.chart.count(), 0u);
}

TEST_F(RowScanTest, EmptyWindowLetsEveryCandidatePass) {
    // No stored draw falls inside the 2016 window, so even a full copy of a stored draw with its
    // chance passes both scans.
    setWindow(day(2016, 1, 1), day(2016, 6, 1));
    EXPECT_TRUE(history(reihe({10, 11, 12, 30, 40}, 3)));
    EXPECT_TRUE(recentScan(reihe({10, 11, 12, 30, 40}, 3)));
}

TEST_F(RowScanTest, MissingDrawFileEndsTheScanWithAnError) {
    // Without the draw file the history scan throws IoError instead of passing or failing the
    // candidate.
    std::filesystem::remove(session.drawFile.path());
    EXPECT_THROW(history(reihe({10, 11, 12, 30, 40})), quellmar::IoError);
}
