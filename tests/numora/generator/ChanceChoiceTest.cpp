/*
 * Drives the chance-number choice in its three modes, picked by radio buttons 1 to 3: random,
 * rarest and longest outstanding, each able to avoid recent numbers. The session's draw file holds
 * one draw a day with chosen chance numbers. The fixture writes those draws, sets the window over
 * all of them, sets the mode and runs a fresh ChanceChoice for each choice. Every choice shares
 * one generator whose clock ticks by one on each read, so every reseed can differ.
 */
#include "numora/generator/ChanceChoice.h"

#include "GeneratorFixture.h"
#include "numora/generator/RandomGenerator.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using generatortest::day;

namespace {

// One draw a day from 01.01.2015 with the given chance numbers, oldest first;
// the window holds them all. The chance number of the last draw is
// outstanding for 1 draw, the one before for 2, and so on.
class ChanceChoiceTest : public generatortest::GeneratorTest {
protected:
    // Read and advanced by the generator's clock, so tests compare it before and after a choice to
    // count clock reads.
    std::uint32_t clockValue = 1000;
    numora::RandomGenerator random{[this] { return clockValue++; }};

    void drawChances(const std::vector<int>& chances) {
        std::vector<numora::TZiehung> draws;
        for (std::size_t i = 0; i < chances.size(); ++i) {
            numora::TZiehung draw = testsupport::draw(2015, 1, 1, {1, 2, 3, 4, 5}, chances[i]);
            // Draw i lies i days after the first, so the window end below lands exactly on the
            // last draw.
            draw.Datum += static_cast<double>(i);
            draws.push_back(draw);
        }
        writeDraws(draws);
        setWindow(day(2014, 12, 31), day(2015, 1, 1) + static_cast<int>(chances.size()) - 1);
    }
    // Frequencies 5 5 3 7 3 6 8 9 4 5 for 1..10, the last draws ending in `last`.
    void drawFrequencies(const std::vector<int>& last) {
        std::array<int, 10> frequency = {5, 5, 3, 7, 3, 6, 8, 9, 4, 5};
        // Taking the tail out of the bulk first keeps each number's total at the listed frequency.
        // With last {8, 8, 5, 8}, 8 keeps 6 draws up front and 5 keeps 2, so after the tail the
        // totals are 9 and 3 again.
        for (int chance : last)
            --frequency[static_cast<std::size_t>(chance - 1)];
        std::vector<int> chances;
        for (int chance = 1; chance <= 10; ++chance)
            chances.insert(chances.end(), static_cast<std::size_t>(frequency[chance - 1]), chance);
        // The tail goes last, so these become the most recent chance numbers.
        chances.insert(chances.end(), last.begin(), last.end());
        drawChances(chances);
    }
    void setMode(int button, bool avoidRecent, int recentDraws = 5) {
        session.parameters.checkRadioButton(button);
        session.parameters.CheckBox16 = avoidRecent;
        session.parameters.UpDown19.setPosition(recentDraws);
    }
    int choose() {
        numora::TTippReihe candidate = generatortest::reihe({1, 2, 3, 4, 5}, 0);
        // Set to 9 so the check below shows that the choice clears it to 0.
        candidate.Zusatzwert = 9;
        // A new ChanceChoice per call, sharing `random`, so every choice starts from the
        // parameters just set.
        const int chance =
            numora::ChanceChoice(session.calculationParts(), random).choose(candidate);
        EXPECT_EQ(candidate.Chance, chance);
        EXPECT_EQ(candidate.Zusatzwert, 0);
        return chance;
    }
    std::array<int, 11> histogram(int choices) {
        // Index 0 only counts a result of 0; indices 1..10 count the chance numbers.
        std::array<int, 11> counts{};
        for (int i = 0; i < choices; ++i)
            ++counts[static_cast<std::size_t>(choose())];
        return counts;
    }
};

} // namespace

TEST_F(ChanceChoiceTest, RarestTakesTheHighestOfEquallyRareAndReplacesRecentOnes) {
    struct Case {
        const char* name;
        bool avoidRecent;
        std::vector<int> last;
        int expected;
    };
    // With the base frequencies, 3 and 5 tie at 3 draws and the higher, 5, wins. Avoiding recent
    // numbers drops 5 and 8 and leaves 3. Dropping 3, 5 and 8 leaves 9 as the only number at 4
    // draws. In the last case 5 lies six draws back, so with UpDown19 at 5 it is no longer
    // avoided.
    const Case cases[] = {
        {"3 and 5 are rarest", false, {8, 8, 5, 8}, 5},
        {"5 recent: the first remaining minimum", true, {8, 8, 5, 8}, 3},
        {"5 and 3 recent: value 4", true, {8, 3, 5, 8}, 9},
        {"5 recent beyond UpDown19", true, {5, 8, 8, 8, 8, 8}, 5},
    };
    for (const Case& c : cases) {
        drawFrequencies(c.last);
        setMode(2, c.avoidRecent);
        EXPECT_EQ(choose(), c.expected) << c.name;
    }
}

TEST_F(ChanceChoiceTest, LongestOutstandingTakesTheHighestOfEqualValues) {
    // Outstanding 1 3 12 12 7 5 2 8 4 6 for 1..10 (3 and 4 never drawn).
    drawChances({1, 1, 1, 1, 8, 5, 10, 6, 9, 2, 7, 1});
    // 3 and 4 share the top value 12 and 4 is the higher. Neither is recent, so avoidance leaves
    // the result unchanged.
    setMode(3, true);
    EXPECT_EQ(choose(), 4);
    setMode(3, false);
    EXPECT_EQ(choose(), 4);
}

TEST_F(ChanceChoiceTest, LongestOutstandingRaisesRecentBarsUntilOneIsLeft) {
    // Three draws: every chance number is recent.
    drawChances({2, 2, 2});
    // The choice also writes the chart; the checks below read the bar of each chance number at
    // index chance - 1.
    setMode(3, true);
    EXPECT_EQ(choose(), 1);
    for (int chance : {1, 3, 4, 10})
        EXPECT_EQ(session.chart.yValue(static_cast<std::size_t>(chance - 1)), 1003) << chance;
    EXPECT_EQ(session.chart.yValue(1), 1);
}

TEST_F(ChanceChoiceTest, EveryModeEndsWhenNoChanceNumberCanAvoidTheRecentDraws) {
    // An empty file, and a file where each chance number appears once. Every mode with avoidance
    // on must still return a number in 1..10.
    const std::vector<std::vector<int>> histories = {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    for (const auto& chances : histories)
        for (int button = 1; button <= 3; ++button) {
            drawChances(chances);
            setMode(button, true);
            const int chance = choose();
            EXPECT_GE(chance, 1) << button;
            EXPECT_LE(chance, 10) << button;
        }
}

TEST_F(ChanceChoiceTest, RandomModeIsUniformAndAvoidsRecentNumbers) {
    drawChances({5, 6, 7, 8, 9, 10, 1, 2, 3, 4});
    setMode(1, false);
    // The clock moves on each choice, so each reseed starts a new run. 5000 choices over 10
    // numbers expect 500 each, allowed ±100.
    const std::array<int, 11> all = histogram(5000);
    EXPECT_EQ(all[0], 0);
    for (int chance = 1; chance <= 10; ++chance)
        EXPECT_NEAR(all[static_cast<std::size_t>(chance)], 500, 100) << chance;

    setMode(1, true, 5);
    // The last four draws carry 1..4, and none of them is ever chosen, while 10, drawn five draws
    // back, still is.
    const std::array<int, 11> avoided = histogram(600);
    for (int chance = 1; chance <= 4; ++chance)
        EXPECT_EQ(avoided[static_cast<std::size_t>(chance)], 0) << chance;
    for (int chance = 5; chance <= 10; ++chance)
        EXPECT_GT(avoided[static_cast<std::size_t>(chance)], 50) << chance;
}

TEST_F(ChanceChoiceTest, RandomModeWithAStillClockStillFindsAnOldNumber) {
    drawChances({5, 6, 7, 8, 9, 10, 1, 2, 3, 4});
    // The clock now always reads 42, so reseeds carry on along the sequence rather than
    // restarting, and retries still reach an allowed number.
    random = numora::RandomGenerator([] { return 42u; });
    setMode(1, true, 5);
    for (int i = 0; i < 50; ++i)
        EXPECT_GE(choose(), 5);
}

TEST_F(ChanceChoiceTest, EveryChoiceReseedsFromTheClock) {
    drawChances({1, 2, 3});
    for (int button = 1; button <= 3; ++button) {
        setMode(button, false);
        // A fixed seed first, so a seed still at 7 afterwards would show the clock was not taken.
        random.setSeed(7);
        const std::uint32_t clockBefore = clockValue;
        choose();
        // Exactly one clock read per choice, in every mode.
        EXPECT_EQ(clockValue, clockBefore + 1) << button;
        // Only modes 2 and 3 are expected to leave the seed at the clock value just read.
        if (button != 1) {
            EXPECT_EQ(random.seed(), clockBefore) << button;
        }
    }
}

TEST_F(ChanceChoiceTest, TheLastCheckedModeWinsAndNoneMeansRarest) {
    drawFrequencies({8, 8, 5, 8});
    session.parameters.CheckBox16 = false;
    session.parameters.RadioButton1 = true;
    session.parameters.RadioButton2 = false;
    // Both buttons 1 and 3 are checked; button 3, the later one, decides the mode.
    session.parameters.RadioButton3 = true;
    EXPECT_EQ(choose(), 1); // outstanding longest: the draws of 1 come first
    session.parameters.RadioButton1 = false;
    // With no button checked the rarest mode applies: 3 and 5 tie, and 5, the higher, is chosen.
    session.parameters.RadioButton3 = false;
    EXPECT_EQ(choose(), 5);
}
