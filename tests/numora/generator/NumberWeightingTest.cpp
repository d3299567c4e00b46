/*
 * Tests how the number pool for row generation is weighted. The pool combines a base list, extra
 * entries for numbers in frequency, rarity, pair and neighbour bands, and removals of recently
 * drawn numbers or of month and day values. Each test sets session parameters, a RecentDraws
 * record of the last three draws and sometimes a draw file. It then builds a fresh NumberWeighting
 * that reports busy phases to a counting view and status texts to a list. The band helper is
 * tested on its own for its rounding.
 */
#include "numora/generator/NumberWeighting.h"

#include "GeneratorFixture.h"

#include <string>
#include <vector>

using generatortest::day;
using generatortest::ziehung;
using numora::NumberWeighting;
using numora::TBerechnungsParameter;
using numora::Zahlenpool;
using Band = numora::NumberWeighting::Band;
using BandKind = numora::NumberWeighting::BandKind;

namespace {

class CountingView : public numora::StatisticsView {
public:
    // Counts busy(true) calls, so a test can check how many statistic passes ran.
    int statistics = 0;
    int chartTabs = 0;
    void busy(bool on) override { statistics += on ? 1 : 0; }
    void chartChanged() override {}
    void showChartTab() override { ++chartTabs; }
};

// Every preference and every removal off: the pool is what a test turns on.
void onlyPreferred(TBerechnungsParameter& p) {
    // With CheckBox15 on and everything else off, the pool holds only the preferences a test
    // enables; with none enabled it is empty.
    p.CheckBox14 = false;
    p.CheckBox10 = false;
    p.CheckBox4 = false;
    p.CheckBox5 = false;
    p.CheckBox23 = false;
    p.CheckBox15 = true;
}

class NumberWeightingTest : public generatortest::GeneratorTest {
protected:
    numora::RecentDraws recent;
    CountingView view;
    std::vector<std::string> status;

    void SetUp() override { onlyPreferred(session.parameters); }
    // A new NumberWeighting per call, so builds share nothing but the view and the status list.
    Zahlenpool build() {
        return NumberWeighting(session.calculationParts(), recent, view,
                               [this](const std::string& text) { status.push_back(text); })
            .build();
    }
    static std::vector<std::uint8_t> baseList() {
        std::vector<std::uint8_t> base;
        for (int number = 1; number <= 49; ++number)
            base.push_back(static_cast<std::uint8_t>(number));
        // The base list carries 1 twice, 50 entries in all, which the counts below rely on.
        base.push_back(1);
        return base;
    }
};

} // namespace

TEST(NumberWeightingBand, BoundsAreRoundedHalfToEven) {
    struct Case {
        BandKind kind;
        double minimum, maximum, p;
        Band expected;
    };
    // Top takes the upper share of the span: 200 - 0.30 × 100 = 170. Bottom takes the lower share:
    // 100 + 0.20 × 100 = 120. Half steps round to even: 0.5 × 5 = 2.5 gives 2, and 0.5 × 7 = 3.5
    // gives 4. RareGroup starts at 0: 4 + 0.5 × 6 = 7 gives 0..7.
    const Case cases[] = {
        {BandKind::Top, 100, 200, 0.30, {170, 200}},    {BandKind::Top, 100, 200, 0.15, {185, 200}},
        {BandKind::Bottom, 100, 200, 0.20, {100, 120}}, {BandKind::RareGroup, 0, 10, 0.3, {0, 3}},
        {BandKind::RareGroup, 4, 10, 0.5, {0, 7}},      {BandKind::Bottom, 0, 5, 0.5, {0, 2}},
        {BandKind::Bottom, 0, 7, 0.5, {0, 4}},          {BandKind::Top, 3, 3, 0.75, {3, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberWeighting::band(c.kind, c.minimum, c.maximum, c.p), c.expected)
            << c.minimum << ".." << c.maximum << " p " << c.p;
}

TEST_F(NumberWeightingTest, WithoutPreferencesThePoolIsTheBaseListWithASecondOne) {
    // Without CheckBox15 no statistic runs and the pool is exactly the base list.
    session.parameters.CheckBox15 = false;
    const Zahlenpool pool = build();
    EXPECT_EQ(pool.entries(), baseList());
    EXPECT_EQ(view.statistics, 0);

    session.parameters.CheckBox15 = true;
    EXPECT_TRUE(build().empty());
    EXPECT_FALSE(build().canCompleteRow());
}

TEST_F(NumberWeightingTest, RarePairsSkipPairsNeverDrawn) {
    using testsupport::draw;
    // Pair counts: 1-2 ten times, 5-6 twice, 20-21 three times, 30-31 four times.
    std::vector<numora::TZiehung> draws;
    // Each added draw moves one day further, so all of them fall on distinct days inside the
    // window.
    const auto add = [&](int times, std::initializer_list<int> numbers) {
        for (int i = 0; i < times; ++i) {
            draws.push_back(draw(2015, 1, 1, numbers, 1));
            draws.back().Datum += static_cast<double>(draws.size());
        }
    };
    add(2, {1, 2, 5, 6, 40});
    add(3, {1, 2, 20, 21, 44});
    add(4, {1, 2, 30, 31, 46});
    // This draw lifts 1-2 to ten; its other pairs occur once, like most pairs here.
    add(1, {1, 2, 10, 35, 48});
    writeDraws(draws);
    setWindow(day(2015, 1, 1), day(2015, 2, 1));
    session.parameters.CheckBox1 = true;
    session.parameters.CheckBox11 = true;

    // CheckBox1 adds the frequent pair 1-2 and CheckBox11 adds the rare pairs. 5-6 and 20-21 fall
    // in the rare band 0..3 while 30-31, at four, does not. Pairs never drawn add nothing.
    const Zahlenpool pool = build();
    EXPECT_EQ(pool.entries(), (std::vector<std::uint8_t>{1, 2, 5, 6, 20, 21}));
    EXPECT_EQ(status, (std::vector<std::string>{"Berechnung der Paarbildung", "Min: 7  Max: 10  0",
                                                "Min: 0  Max: 3  2"}));
    EXPECT_EQ(view.statistics, 1);

    session.parameters.CheckBox1 = false;
    // Without CheckBox1 only the rare pairs remain.
    EXPECT_EQ(build().entries(), (std::vector<std::uint8_t>{5, 6, 20, 21}));
}

TEST_F(NumberWeightingTest, FrequentAndRareNumbersShareOneStatistic) {
    using testsupport::draw;
    // Frequencies: 1 and 2 four times, 3 three, 4 twice, 5..11 once, the rest never.
    writeDraws({draw(2015, 1, 1, {1, 2, 3, 4, 5}, 1), draw(2015, 1, 2, {1, 2, 3, 4, 6}, 1),
                draw(2015, 1, 3, {1, 2, 3, 7, 8}, 1), draw(2015, 1, 4, {1, 2, 9, 10, 11}, 1)});
    setWindow(day(2015, 1, 1), day(2015, 1, 4));
    session.parameters.CheckBox2 = true;
    session.parameters.UpDown12.setPosition(50); // 2..4, then 3..4
    session.parameters.CheckBox14 = true;
    session.parameters.UpDown14.setPosition(20); // 0..1, then 0..0

    // Each side adds 2 entries for its wider band and 1 more for its narrower one. 1, at frequency
    // 4, lies in 2..4 and 3..4, giving 3. 4, at 2, lies only in 2..4, giving 2. 12, at 0, lies in
    // 0..1 and 0..0, giving 3.
    const Zahlenpool pool = build();
    const std::vector<std::pair<int, int>> expected = {{1, 3}, {2, 3},  {3, 3},  {4, 2},
                                                       {5, 2}, {11, 2}, {12, 3}, {49, 3}};
    for (const auto& [number, entries] : expected)
        EXPECT_EQ(pool.entriesOf(number), entries) << number;
    // One statistic pass serves both the frequent and the rare bands.
    EXPECT_EQ(view.statistics, 1);
    EXPECT_EQ(status.front(), "Berechnung der Zahlenverteilung");
    EXPECT_EQ(status.size(), 5u);
}

TEST_F(NumberWeightingTest, NeighboursOfEveryValueOfTheLastDrawRecord) {
    recent.LetzteZiehung = ziehung({1, 10, 20, 48, 49}, 7);
    session.parameters.CheckBox19 = true;
    // Each neighbour hit weighs 4 entries, and 12 hits make 48. The drawn values 10 and 7 get
    // none, while 48 and 49 are drawn and also neighbours of each other. The chance number in
    // Werte[7] also has neighbours, 6 and 8.
    const std::vector<std::pair<int, int>> expected = {
        {1, 8},  {2, 4},  {9, 4}, {11, 4}, {19, 4}, {21, 4}, {47, 4},
        {48, 4}, {49, 4}, {6, 4}, {8, 4},  {10, 0}, {7, 0},
    };
    Zahlenpool pool = build();
    for (const auto& [number, entries] : expected)
        EXPECT_EQ(pool.entriesOf(number), entries) << number;
    EXPECT_EQ(pool.count(), 4 * 12);

    // Afterwards 1 drops from 8 to 4 entries, so one of its hits came from this field; the value
    // 200 adds no number of its own, leaving 11 distinct.
    recent.LetzteZiehung.Werte[8] = 200; // a damaged reserved value
    pool = build();
    EXPECT_EQ(pool.entriesOf(1), 4);
    EXPECT_EQ(pool.distinctNumbers(), 11);
}

TEST_F(NumberWeightingTest, RemovalsFromTheBaseList) {
    struct Case {
        const char* name;
        void (*set)(TBerechnungsParameter&);
        std::vector<std::pair<int, int>> entries; // number, entries
        int count;
    };
    const Case cases[] = {
        {"last two draws with bound 0",
         [](TBerechnungsParameter& p) {
             p.CheckBox4 = p.CheckBox5 = p.CheckBox23 = true;
             p.UpDown4.setPosition(0);
             p.UpDown5.setPosition(0);
             // The third draw back is not removed: 6, 7 and 8 keep one entry each.
             p.UpDown11.setPosition(1);
         },
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {45, 0}, {6, 1}, {7, 1}, {8, 1}},
         50 - 2 - 5},
        {"bound 1 removes nothing",
         [](TBerechnungsParameter& p) {
             p.CheckBox4 = true;
             p.UpDown4.setPosition(1);
         },
         {{1, 2}, {45, 1}},
         50},
        {"months avoided",
         [](TBerechnungsParameter& p) { p.CheckBox29 = true; },
         {{1, 0}, {12, 0}, {13, 1}},
         37},
        {"days weakened",
         [](TBerechnungsParameter& p) { p.CheckBox30 = true; },
         {{1, 1}, {2, 0}, {31, 0}, {32, 1}},
         19},
        {"months and days",
         [](TBerechnungsParameter& p) {
             p.CheckBox29 = true;
             p.CheckBox30 = true;
         },
         {{1, 0}, {13, 0}, {31, 0}, {32, 1}},
         18},
    };
    recent.LetzteZiehung = ziehung({1, 2, 3, 4, 45}, 9);
    recent.VorletzteZiehung = ziehung({1, 2, 3, 4, 5}, 9);
    recent.VorvorletzteZiehung = ziehung({6, 7, 8, 9, 10}, 9);
    // Each case starts from default parameters with the base list on, so counts are out of its 50
    // entries. Removing 1..5 and 45 takes 2 + 5 = 7. Avoiding months removes 1..12, 13 entries,
    // leaving 37. Weakening days drops 1 to one entry and removes 2..31, leaving 50 - 1 - 30 = 19.
    // Both together leave 18.
    for (const Case& c : cases) {
        session.parameters = TBerechnungsParameter{};
        onlyPreferred(session.parameters);
        session.parameters.CheckBox15 = false;
        c.set(session.parameters);
        const Zahlenpool pool = build();
        for (const auto& [number, entries] : c.entries)
            EXPECT_EQ(pool.entriesOf(number), entries) << c.name << ": " << number;
        EXPECT_EQ(pool.count(), c.count) << c.name;
    }
}
