/*
 * Tests Tippberechnung, which fills the slip's unlocked rows with rows that RowRules accepts,
 * started and stopped through Label28Click. FakeWindow stands in for the main window: it records
 * statuses, event counts, the busy cursor and a parameter snapshot at each parametersChanged. It
 * also lets a test run code at each processEvents and decide how the number-choice list closes.
 * The generator's clock adds 7919 at every reseed, so a run restarted with the same seed and clock
 * replays. The cases expect each run, whatever its outcome, to end idle: caption restored,
 * AutoPruefung on, BerechnungLaeuft off and the cursor normal.
 */
#include "numora/generator/Tippberechnung.h"

#include "GeneratorFixture.h"
#include "common/ConversionError.h"
#include "numora/generator/Glueckszahl.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/generator/RowRules.h"
#include "numora/generator/TippberechnungWindow.h"
#include "numora/shell/Einstellungen.h"
#include "support/FakeRegistryStore.h"
#include "support/OperatorHistory.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using generatortest::day;
using numora::Tippberechnung;
using numora::TTippSchein;

namespace {

// The caption the window must show again after every run; while a run is going the stop test looks
// for "Stoppen" instead.
constexpr char kIdleCaption[] = "Tipps berechnen";

// The main window as the calculation sees it, recording what it was shown.
class FakeWindow : public numora::TippberechnungWindow {
public:
    // A snapshot taken at each parametersChanged. attempt is the processEvents count at that
    // moment, which the budget test reads as the attempt number.
    struct ParameterState {
        int attempt;
        bool checkBox8;
        int upDown4, upDown5, upDown6;
        bool operator==(const ParameterState&) const = default;
    };

    explicit FakeWindow(numora::NumoraSession& session) : session_(session) {}

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    // Each call counts one event and gives the test a hook in the middle of a run, such as the
    // second click in the stop test.
    void processEvents() override {
        ++events;
        if (onEvents)
            onEvents();
    }
    void showStatus(const std::string& text) override { statuses.push_back(text); }
    void busy(bool on) override { busyNow = on; }
    void showTippTab() override { ++tippTabShown; }
    void slipChanged() override {}
    void parametersChanged() override {
        const numora::TBerechnungsParameter& p = session_.parameters;
        parameterStates.push_back({events, p.CheckBox8, p.UpDown4.position(), p.UpDown5.position(),
                                   p.UpDown6.position()});
    }
    void drawChanged() override {}
    // Counts the showing, lets the test inspect or edit the list's boxes, then closes it with
    // listResult.
    numora::Zahlenwahl::Ergebnis showZahlenwahl(numora::Zahlenwahl& list) override {
        ++listShown;
        if (onList)
            onList(list);
        return listResult;
    }

    std::string caption_ = kIdleCaption;
    int listShown = 0;
    numora::Zahlenwahl::Ergebnis listResult = numora::Zahlenwahl::Ergebnis::OK;
    std::function<void(numora::Zahlenwahl&)> onList;
    int events = 0;
    std::function<void()> onEvents;
    std::vector<std::string> statuses;
    std::vector<ParameterState> parameterStates;
    bool busyNow = false;
    int tippTabShown = 0;

private:
    numora::NumoraSession& session_;
};

class TippberechnungTest : public generatortest::GeneratorTest {
protected:
    FakeWindow window{session};
    // A clock that moves on at every reseed, so that a run can be replayed.
    numora::RandomGenerator random{[tick = 0u]() mutable { return tick += 7919u; }, 1};

    // Each call builds a fresh Tippberechnung over the same session, window and generator. A
    // nested call during a run therefore sees that run only through the shared session and window
    // state.
    Tippberechnung::Outcome calculate() {
        return Tippberechnung(session.calculationParts(), window, random).Label28Click();
    }
    // Writes only as many cells as are given, starting at column 0, then sets the row's lock.
    void setRow(int r, const std::vector<std::string>& cells, bool locked) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            session.slip.setCell(r, static_cast<int>(c), cells[c]);
        session.slip.setLocked(r, locked);
    }
    bool rowEmpty(int r) const {
        const auto& cells = session.slip.row(r).cells;
        return std::all_of(cells.begin(), cells.end(),
                           [](const std::string& c) { return c.empty(); });
    }
    std::vector<std::string> cells(int r) const {
        const auto& row = session.slip.row(r).cells;
        return {row.begin(), row.end()};
    }
    void expectIdle() const {
        EXPECT_EQ(window.caption_, kIdleCaption);
        EXPECT_TRUE(session.AutoPruefung);
        EXPECT_FALSE(session.BerechnungLaeuft);
        EXPECT_FALSE(window.busyNow);
    }
    // Counts the numbers of a that also appear in b; with five distinct numbers per row this is
    // the number of shared values.
    static int common(const numora::TTippReihe& a, const numora::TTippReihe& b) {
        int count = 0;
        for (std::uint8_t x : a.Zahlen)
            count += static_cast<int>(std::count(b.Zahlen.begin(), b.Zahlen.end(), x));
        return count;
    }
};

// The operator's whole history, the end date on its last draw.
class RealHistoryCalculationTest : public TippberechnungTest {
protected:
    std::vector<numora::TZiehung> draws;

    // The history is imported and read back before the window is set. recentDraws needs at least
    // three draws from it.
    void SetUp() override {
        testsupport::importOperatorHistory(session.drawFile);
        draws = session.drawFile.readAll();
        setWindow(numora::DayCount::kEarliestSelectable, day(2026, 8, 19));
        session.parameters.UpDown7.setPosition(2);
    }
    // The file's last three draws, newest first, in the same order as RowRules' recent draws in
    // the rule tests.
    numora::RecentDraws recentDraws() const {
        const std::size_t n = draws.size();
        return {numora::AktuelleZiehung::from(draws[n - 1]),
                numora::AktuelleZiehung::from(draws[n - 2]),
                numora::AktuelleZiehung::from(draws[n - 3])};
    }
};

} // namespace

TEST_F(RealHistoryCalculationTest, FillsTheRowsUnderTheRulesAndKeepsTheLockedRows) {
    // Row 2 is locked with its chance and hidden cells empty, as a calculated
    // row is shown; row 9 is locked beyond AnzahlReihen; row 11 holds an old row.
    setRow(1, {"1", "2", "3", "4", "5"}, true);
    // Row 9 keeps all seven cells, chance 7 and hidden 3 included, and must come back unchanged.
    setRow(8, {"2", "9", "17", "30", "44", "7", "3"}, true);
    // An unlocked row with old content; it has to be emptied, since index 10 is in the empty-row
    // list below.
    setRow(10, {"5", "6", "7", "8", "9", "1"}, false);
    const std::vector<std::string> lockedTwo = cells(1);
    const std::vector<std::string> lockedNine = cells(8);

    ASSERT_EQ(calculate(), Tippberechnung::Outcome::Calculated);

    EXPECT_EQ(cells(1), lockedTwo);
    EXPECT_EQ(cells(8), lockedNine);
    std::vector<numora::TTippReihe> rows;
    numora::RowRules rules(session.calculationParts(), recentDraws());
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r + 1);
        if (r == 1) {
            rows.push_back(generatortest::reihe({1, 2, 3, 4, 5}));
            continue;
        }
        ASSERT_FALSE(rowEmpty(r));
        // A calculated row leaves its hidden cell empty but writes a chance number.
        EXPECT_EQ(session.slip.cell(r, TTippSchein::kHiddenCell), "");
        EXPECT_FALSE(session.slip.cell(r, TTippSchein::kChanceCell).empty()); // 1..10
        // The hidden value is filled on a copy, so the slip under test keeps its empty hidden cell
        // while the row is read for checking.
        numora::TTippSchein probe = session.slip;
        probe.setCell(r, TTippSchein::kHiddenCell, "1");
        const numora::TTippReihe row = *probe.readRow(r);
        EXPECT_TRUE(std::is_sorted(row.Zahlen.begin(), row.Zahlen.end()));
        EXPECT_EQ(std::set<int>(row.Zahlen.begin(), row.Zahlen.end()).size(), 5u);
        EXPECT_EQ(session.slip.row(r).sumLabel, std::to_string(row.Quersumme()));
        // The rules are built after the run from the history's last three draws, so each written
        // row must still pass the whole chain.
        EXPECT_EQ(rules.check(row), numora::RowRules::Verdict::Accepted);
        rows.push_back(row);
    }
    // The defaults: a calculated row shares one or two numbers with every row
    // before it, the locked row included. Row 1 came before the locked row.
    for (std::size_t a = 0; a < rows.size(); ++a)
        for (std::size_t b = std::max<std::size_t>(a + 1, 2); b < rows.size(); ++b) {
            const int shared = common(rows[a], rows[b]);
            EXPECT_TRUE(shared == 1 || shared == 2) << a + 1 << " " << b + 1 << ": " << shared;
        }
    for (int r : {5, 6, 7, 9, 10, 11})
        EXPECT_TRUE(rowEmpty(r)) << r + 1;

    EXPECT_EQ(window.statuses.back(), "Tipps wurden neu berechnet");
    EXPECT_NE(
        std::find(window.statuses.begin(), window.statuses.end(), "Beginn der Tippberechnung"),
        window.statuses.end());
    expectIdle();
    // The current draw is the end date's again, and the slip was checked against it.
    EXPECT_EQ(session.display.aktuelleZiehung().day(), day(2026, 8, 19));
    EXPECT_EQ(session.display.pickerDay(), day(2026, 8, 19));
}

TEST_F(RealHistoryCalculationTest, TheSameSeedAndClockGiveTheSameSlip) {
    session.parameters.UpDown8.setPosition(3);
    ASSERT_EQ(calculate(), Tippberechnung::Outcome::Calculated);
    const TTippSchein first = session.slip;

    // A new generator with the same seed and a restarted clock; the first three rows must come out
    // cell for cell as before.
    random = numora::RandomGenerator([tick = 0u]() mutable { return tick += 7919u; }, 1);
    ASSERT_EQ(calculate(), Tippberechnung::Outcome::Calculated);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(cells(r),
                  std::vector<std::string>(first.row(r).cells.begin(), first.row(r).cells.end()));
}

// The clock moves on between the runs; the lucky number alone decides.
TEST_F(RealHistoryCalculationTest, ALuckyNumberGivesTheSameSlipEveryTime) {
    session.parameters.UpDown8.setPosition(4);
    session.parameters.checkRadioButton(1); // the chance number at random, too
    // Each run first applies the lucky number "4711", so the same four rows come back although the
    // clock has moved on. A third run without it is seeded from the clock and differs.
    const auto luckyRun = [this] {
        EXPECT_TRUE(numora::Glueckszahl::apply("4711", random, session.messages));
        EXPECT_EQ(calculate(), Tippberechnung::Outcome::Calculated);
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < 4; ++r)
            rows.push_back(cells(r));
        return rows;
    };
    const auto first = luckyRun();
    EXPECT_EQ(luckyRun(), first);
    // Without a new lucky number the clock seeds the run again.
    ASSERT_EQ(calculate(), Tippberechnung::Outcome::Calculated);
    std::vector<std::vector<std::string>> unseeded;
    for (int r = 0; r < 4; ++r)
        unseeded.push_back(cells(r));
    EXPECT_NE(unseeded, first);
}

TEST_F(RealHistoryCalculationTest, ASecondClickStopsTheRunAfterTheRowInProgress) {
    // The second click comes while the third row is being drawn.
    window.onEvents = [this] {
        if (!rowEmpty(1) && window.caption_ == "Stoppen")
            EXPECT_EQ(calculate(), Tippberechnung::Outcome::StopRequested);
    };
    ASSERT_EQ(calculate(), Tippberechnung::Outcome::Calculated);
    EXPECT_FALSE(rowEmpty(0));
    EXPECT_FALSE(rowEmpty(1));
    for (int r = 2; r < TTippSchein::kRows; ++r)
        EXPECT_TRUE(rowEmpty(r)) << r + 1;
    EXPECT_EQ(window.statuses.back(), "Tipps wurden neu berechnet");
    expectIdle();
}

TEST_F(TippberechnungTest, AttemptStatusNamesTheRowTheNumbersAndTheCrossSum) {
    writeDraws({testsupport::draw(2020, 1, 1, {1, 2, 3, 4, 5}, 1)});
    setWindow(numora::DayCount::kEarliestSelectable, day(2020, 1, 1));
    // Twelve rows from a one-draw history. Each status is found by its row prefix, tested with
    // rfind(prefix, 0) == 0, and must hold the separator shown.
    session.parameters.UpDown8.setPosition(12);
    ASSERT_EQ(calculate(), Tippberechnung::Outcome::Calculated);
    // Row 7 shows its chance number, rows 2 to 4 a wider gap before the cross sum.
    const std::vector<std::pair<std::string, std::string>> forms = {
        {"1.Tipp:  ", "  CS: "}, {"2.Tipp:  ", "   CS: "}, {"3.Tipp:  ", "    CS: "},
        {"7.Tipp:  ", "  J:"},   {"9.Tipp:  ", "  J:"},    {"12.Tipp:  ", "  CS: "}};
    for (const auto& [prefix, separator] : forms) {
        const auto status =
            std::find_if(window.statuses.begin(), window.statuses.end(),
                         [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
        ASSERT_NE(status, window.statuses.end()) << prefix;
        EXPECT_NE(status->find(separator), std::string::npos) << *status;
    }
}

TEST_F(TippberechnungTest, TheBudgetRunsOutAndTheLoosenedLimitsComeBack) {
    // As at every start: without CheckBox31 the settings cap UpDown6 at 5,
    // and the loosening must still reach 6.
    testsupport::FakeRegistryStore settings;
    numora::FensterEinstellungen fenster;
    numora::EinstellungenLaden(settings, session, fenster);
    // Loaded settings cap UpDown6 at 5, yet the recorded snapshots show it raised to 6 during the
    // run and the maximum still 5 afterwards.
    ASSERT_EQ(session.parameters.UpDown6.maximum(), 5);
    writeDraws({testsupport::draw(2020, 1, 1, {1, 2, 3, 4, 5}, 1),
                testsupport::draw(2020, 1, 4, {11, 12, 13, 14, 15}, 2),
                testsupport::draw(2020, 1, 6, {21, 22, 23, 24, 25}, 3)});
    setWindow(numora::DayCount::kEarliestSelectable, day(2020, 1, 6));
    numora::TBerechnungsParameter& p = session.parameters;
    // Rows 1 and 2 are locked; row 3 must repeat one of them, which it never does.
    setRow(0, {"1", "2", "3", "4", "5", "1", "1"}, true);
    setRow(1, {"6", "7", "8", "9", "10", "2"}, true);
    p.CheckBox27 = false;
    p.CheckBox3 = false;
    p.UpDown9.setPosition(5);
    p.CheckBox8 = true;
    p.UpDown7.setPosition(25);
    // The state before the run, at attempt 0, used as the reference for the values that must come
    // back.
    const FakeWindow::ParameterState before{0, true, p.UpDown4.position(), p.UpDown5.position(),
                                            p.UpDown6.position()};

    ASSERT_EQ(calculate(), Tippberechnung::Outcome::BudgetUsedUp);

    // The run stops at attempt 25000 with BudgetUsedUp, and only the two locked rows stay filled.
    EXPECT_EQ(window.events, 25000);
    EXPECT_EQ(window.statuses.back(), "Ändern Sie die Parameter um 12 Tipps zuberechnen");
    EXPECT_EQ(session.slip.cell(0, 0), "1");
    EXPECT_EQ(session.slip.cell(1, 4), "10");
    for (int r = 2; r < TTippSchein::kRows; ++r)
        EXPECT_TRUE(rowEmpty(r)) << r + 1;
    // The limits loosen at fixed attempts: UpDown6 to 6 at 5000, the forced pair off at 12500, and
    // the bounds at 15000 and again at 20000. At 25000 every value returns to what it was before
    // the run.
    const std::vector<FakeWindow::ParameterState> expected = {
        {5000, true, before.upDown4, before.upDown5, 6},
        {12500, false, before.upDown4, before.upDown5, 6},
        {15000, false, 1, 2, 6},
        {20000, false, 2, 3, 6},
        {25000, true, before.upDown4, before.upDown5, before.upDown6}};
    EXPECT_EQ(window.parameterStates, expected);
    EXPECT_EQ(p.UpDown6.maximum(), 5);
    expectIdle();
}

TEST_F(TippberechnungTest, ALockedRowWithAnEmptyNumberCellEndsTheRun) {
    writeDraws({testsupport::draw(2020, 1, 1, {1, 2, 3, 4, 5}, 1)});
    setWindow(numora::DayCount::kEarliestSelectable, day(2020, 1, 1));
    setRow(3, {"1", "2", "", "4", "5", "1", "1"}, true);
    session.parameters.UpDown6.setPosition(3);
    // try and catch rather than EXPECT_THROW, so the error's text can be checked. The run ends at
    // locked row 4, whose third number cell is empty, after row 1 was written and before row 5.
    try {
        calculate();
        FAIL() << "no conversion error";
    } catch (const quellmar::ConversionError& error) {
        EXPECT_EQ(error.text(), "");
    }
    // Rows before the broken one are written; the window is idle again.
    EXPECT_FALSE(rowEmpty(0));
    EXPECT_TRUE(rowEmpty(4));
    // UpDown6 keeps the position set before the run, although the run ended with an exception.
    EXPECT_EQ(session.parameters.UpDown6.position(), 3);
    expectIdle();
}

TEST_F(TippberechnungTest, APoolWithoutFiveNumbersEndsTheRunBeforeTheFirstAttempt) {
    writeDraws({testsupport::draw(2020, 1, 1, {1, 2, 3, 4, 5}, 1)});
    setWindow(numora::DayCount::kEarliestSelectable, day(2020, 1, 1));
    numora::TBerechnungsParameter& p = session.parameters;
    // No base list and no preference: nothing to draw from.
    p.CheckBox15 = true;
    p.CheckBox14 = false;
    p.CheckBox10 = false;
    setRow(0, {"8", "9", "10", "11", "12", "3"}, false);
    setRow(4, {"1", "2", "3", "4", "5", "1"}, true);

    // The run ends before any attempt and any event. Unlocked row 1 is still cleared and locked
    // row 5 kept.
    EXPECT_EQ(calculate(), Tippberechnung::Outcome::PoolTooSmall);
    EXPECT_EQ(window.events, 0);
    EXPECT_TRUE(rowEmpty(0));
    EXPECT_EQ(session.slip.cell(4, 0), "1");
    EXPECT_EQ(window.statuses.back(), "Der Zahlenpool enthält weniger als 5 verschiedene Zahlen");
    expectIdle();
}

// CheckBox20: the list shows the pool before the first attempt.
class NumberChoiceListTest : public TippberechnungTest {
protected:
    // Rows with a run of three pass and neither file scan runs, so the list's choice alone shapes
    // the pool. The ungated rules then leave enough rows acceptable for three to be drawn from a
    // one-draw history.
    void SetUp() override {
        writeDraws({testsupport::draw(2020, 1, 1, {1, 2, 3, 4, 5}, 1)});
        setWindow(numora::DayCount::kEarliestSelectable, day(2020, 1, 1));
        numora::TBerechnungsParameter& p = session.parameters;
        p.CheckBox20 = true;
        p.UpDown8.setPosition(3);
        p.CheckBox18 = false;
        p.CheckBox9 = false;
        p.CheckBox28 = false;
        p.CheckBox27 = false;
        p.CheckBox3 = false;
        p.CheckBox24 = false;
    }
};

TEST_F(NumberChoiceListTest, OkKeepsThePoolAsBuilt) {
    // The list comes up once, before any attempt and without the busy cursor. Number 3 belongs to
    // the only draw and is unchecked with weight "0", while 6 is checked with a nonzero weight.
    window.onList = [this](numora::Zahlenwahl& list) {
        EXPECT_EQ(window.events, 0) << "shown before the first attempt";
        EXPECT_FALSE(window.busyNow) << "with the normal cursor";
        EXPECT_FALSE(list.box(3).checked) << "the last draw's numbers left the pool";
        EXPECT_EQ(list.box(3).hint, "0");
        EXPECT_TRUE(list.box(6).checked);
        EXPECT_NE(list.box(6).hint, "0");
    };
    EXPECT_EQ(calculate(), Tippberechnung::Outcome::Calculated);
    EXPECT_EQ(window.listShown, 1);
    EXPECT_FALSE(rowEmpty(2));
}

TEST_F(NumberChoiceListTest, RechnenDrawsFromTheListOnly) {
    window.listResult = numora::Zahlenwahl::Ergebnis::Rechnen;
    // Only 20 to 26 stay checked; seven numbers are enough for five distinct ones, and every cell
    // of the three rows must come from them.
    window.onList = [](numora::Zahlenwahl& list) {
        for (int n = 1; n <= numora::Zahlenwahl::kBoxes; ++n)
            list.box(n).checked = n >= 20 && n <= 26;
    };
    EXPECT_EQ(calculate(), Tippberechnung::Outcome::Calculated);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            const int number = std::stoi(session.slip.cell(r, c));
            EXPECT_TRUE(number >= 20 && number <= 26) << r + 1 << ": " << number;
        }
}

TEST_F(NumberChoiceListTest, AnyOtherCloseEndsTheCalculationWithEmptyRows) {
    setRow(0, {"7", "8", "9", "10", "11"}, false);
    // Closing with Abbruch reports Cancelled before any attempt, and the unlocked row is already
    // cleared.
    window.listResult = numora::Zahlenwahl::Ergebnis::Abbruch;
    EXPECT_EQ(calculate(), Tippberechnung::Outcome::Cancelled);
    EXPECT_EQ(window.events, 0);
    EXPECT_TRUE(rowEmpty(0));
    expectIdle();
}

TEST_F(NumberChoiceListTest, AWeightThatIsNoNumberEndsTheCalculationWithAnError) {
    window.listResult = numora::Zahlenwahl::Ergebnis::Rechnen;
    // A weight that is not a number throws ConversionError once Rechnen is chosen, and the window
    // is idle again all the same.
    window.onList = [](numora::Zahlenwahl& list) { list.box(20).hint = "viel"; };
    EXPECT_THROW(calculate(), quellmar::ConversionError);
    expectIdle();
}
