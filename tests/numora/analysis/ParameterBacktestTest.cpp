#include "numora/analysis/ParameterBacktest.h"

#include "AnalysisFixture.h"
#include "common/TextFile.h"
#include "numora/analysis/BacktestReport.h"
#include "numora/analysis/BacktestCalculationWindow.h"
#include "numora/generator/RandomGenerator.h"

#include <numeric>

using analysistest::day;
using numora::ParameterBacktest;

namespace {

constexpr std::uint32_t kSeed = 4711;
// The day the back-test is started on, long after the last draw.
const int kToday = day(2026, 12, 14);

// Three draws a week for about a year and a half, the last on 2021-06-05.
class ParameterBacktestTest : public analysistest::AnalysisTest {
protected:
    ParameterBacktestTest() {
        history = analysistest::syntheticHistory(day(2020, 1, 6), kDraws);
        writeDraws(history);
        newest = history.back().day();
        window.typed = std::to_string(kSeed);
    }

    ParameterBacktest::Outcome run(int start) {
        session.display.setPickerDay(start);
        backtest = std::make_unique<ParameterBacktest>(
            session.calculationParts(), session.Programmordner, window, opener, random);
        return backtest->BitBtn9Click(kToday);
    }
    // The slip of one round computed with the draw of `roundDay` as the newest.
    std::vector<std::array<std::string, 6>> roundSlip(int roundDay) {
        session.display.setPickerDay(roundDay);
        bool stop = false;
        numora::BacktestCalculationWindow calculationWindow(window, stop);
        ParameterBacktest::calculateRound(session.calculationParts(), calculationWindow, kSeed);
        std::vector<std::array<std::string, 6>> rows;
        for (int r = 0; r < session.parameters.AnzahlReihen(); ++r) {
            std::array<std::string, 6> row;
            for (int c = 0; c < 6; ++c)
                row[static_cast<std::size_t>(c)] = session.slip.cell(r, c);
            rows.push_back(row);
        }
        return rows;
    }
    numora::TZiehung drawOfRow(const std::array<std::string, 6>& row, int onDay) const {
        numora::TZiehung draw;
        draw.Datum = onDay;
        for (std::size_t c = 0; c < 5; ++c)
            draw.Zahlen[c] = static_cast<std::uint8_t>(std::stoi(row[c]));
        draw.Chance = static_cast<std::uint8_t>(std::stoi(row[5]));
        return draw;
    }
    int totalRows() const {
        int rows = 0;
        for (const auto& sums : backtest->result().summen)
            rows += sums[0] + sums[1] + sums[2];
        return rows;
    }

    static constexpr int kDraws = 225;
    std::vector<numora::TZiehung> history;
    int newest = 0;
    numora::RandomGenerator random{[] { return 99u; }, 1};
    std::unique_ptr<ParameterBacktest> backtest;
};

} // namespace

TEST_F(ParameterBacktestTest, ReportLinesOfTheSums) {
    ParameterBacktest::Result result;
    result.runden = 52;
    result.summen[0] = {150, 20, 0};
    result.summen[1] = {60, 10, 0};
    result.summen[2] = {16, 3, 0};
    result.summen[3] = {1, 0, 0};
    result.verglichen = {170, 70, 19, 1, 0, 0};
    const std::vector<std::string> expected = {
        "Aktuelle Einstellung brachten",
        "",
        "Anzahl ohne Powerball\t1x Powerball",
        "0x\t=> 150\t\t=> 20",
        "1x\t=> 60\t\t=> 10",
        "2x\t=> 16\t\t=> 3",
        "3x\t=> 1\t\t=> 0",
        "4x\t=> 0\t\t=> 0",
        "5x\t=> 0\t\t=> 0",
        "",
        "Ziehungen: 52 mit je 5 Tipp => 260 Reihen",
        "Mittlere Treffer je Reihe: 0,4269\tzufällige Reihen: 0,5102",
        "Zufällige Reihen erwarten:\t0x => 148,08\t1x => 92,55\t2x => 18,06\t3x => 1,29\t4x "
        "=> 0,0300\t5x => 0,0001",
    };
    EXPECT_EQ(ParameterBacktest::reportLines(session.messages, result, 5), expected);
}

TEST_F(ParameterBacktestTest, StartedTodayRunsNoRound) {
    EXPECT_EQ(run(kToday), ParameterBacktest::Outcome::Reported);
    EXPECT_EQ(backtest->result().runden, 0);
    EXPECT_EQ(backtest->report()[10], "Ziehungen: 0 mit je 5 Tipp => 0 Reihen");
    EXPECT_EQ(backtest->report()[11],
              "Mittlere Treffer je Reihe: nichts gezählt, kein Vergleich mit zufälligen Reihen");
    EXPECT_EQ(reportBytes(), numora::BacktestReport::rtf(backtest->report()));
    EXPECT_EQ(opener.opened.size(), 1u);
}

// The one round at the newest draw calculates the slip for the next draw,
// but checks it only against the draw it was calculated with: nothing counts.
TEST_F(ParameterBacktestTest, StartedOnTheNewestDrawRunsOneRoundThatCountsNowhere) {
    EXPECT_EQ(run(newest), ParameterBacktest::Outcome::Reported);
    ASSERT_EQ(window.questions.size(), 1u);
    EXPECT_EQ(window.questions[0].text, "Soll die Analyse der Einstellungen jetzt ab dem " +
                                            numora::DayCount::format(newest) +
                                            " durchgeführt werden??");
    ASSERT_EQ(window.inputs.size(), 2u);
    EXPECT_EQ(window.inputs[0].caption, "Ihre Glückszahl (1-99999999)?");
    EXPECT_EQ(window.inputs[0].preset, "1"); // the generator's seed
    EXPECT_EQ(window.inputs[1].caption, "Preis einer Reihe");
    EXPECT_EQ(window.inputs[1].preset, ""); // no price set: each draw's own
    EXPECT_EQ(window.statuses[1].front(), "Glückszahl 4711 gesetzt");
    EXPECT_EQ(window.statuses[1][1], "Runde 1 von etwa 1, " + numora::DayCount::format(newest));
    EXPECT_EQ(backtest->result().runden, 0);
    EXPECT_EQ(totalRows(), 0);
    EXPECT_FALSE(session.slip.cell(0, 0).empty());
    EXPECT_EQ(random.seed(), kSeed);
    EXPECT_EQ(session.display.pickerDay(), newest);
    EXPECT_EQ(backtest->report()[10], "Ziehungen: 0 mit je 5 Tipp => 0 Reihen");
    EXPECT_EQ(backtest->report()[11],
              "Mittlere Treffer je Reihe: nichts gezählt, kein Vergleich mit zufälligen Reihen");
    // The slip checked against the draw it was calculated with was never played.
    EXPECT_EQ(backtest->report()[13], "Einsatz: 0 Reihen in 0 Ziehungen => 0,00 €");
}

// Twelve days before the newest draw the rounds run from Monday to Monday,
// then onto the newest draw (five days on), then at the newest draw: the
// status never names a round beyond its estimate, and the hit table and the
// euro lines count the same rounds and rows.
TEST_F(ParameterBacktestTest, TheStatusAndTheReportCountTheSameRounds) {
    EXPECT_EQ(run(newest - 12), ParameterBacktest::Outcome::Reported);
    std::vector<std::string> rounds;
    for (const std::string& status : window.statuses[1])
        if (status.starts_with("Runde "))
            rounds.push_back(status);
    const std::vector<std::string> expected = {
        "Runde 1 von etwa 3, " + numora::DayCount::format(newest - 12),
        "Runde 2 von etwa 3, " + numora::DayCount::format(newest - 5),
        "Runde 3 von etwa 3, " + numora::DayCount::format(newest)};
    EXPECT_EQ(rounds, expected);
    EXPECT_EQ(backtest->result().runden, 2);
    EXPECT_EQ(totalRows(), 10);
    const std::vector<std::string>& lines = backtest->report();
    EXPECT_EQ(lines[10], "Ziehungen: 2 mit je 5 Tipp => 10 Reihen");
    // This history has no payouts: the euro lines name the same two draws
    // as not counted.
    const std::string withoutPayouts = "Ziehungen ohne Gewinnquoten (nicht gezählt): 2 - " +
                                       numora::DayCount::format(newest - 5) + ", " +
                                       numora::DayCount::format(newest);
    EXPECT_NE(std::find(lines.begin(), lines.end(), withoutPayouts), lines.end());
}

// The rounds' calculations run their statistics into the chart; afterwards
// it shows the statistic shown before, its title worded in the table that
// is current then.
TEST_F(ParameterBacktestTest, TheChartShownBeforeComesBack) {
    session.chart.addBar(1, 12);
    session.chart.setBottomAxisTitle(
        numora::ChartModel::TitleWording([this] { return session.messages.Meldung(46); }));
    const numora::ChartModel before = session.chart;
    EXPECT_EQ(run(newest - 2 * 7), ParameterBacktest::Outcome::Reported);
    EXPECT_EQ(session.chart.bars(), before.bars());
    EXPECT_EQ(session.chart.bottomAxisTitle(), "Zahlenverteilung");
}

// The seed question names the range 1-99999999, and its preset lies in it.
TEST_F(ParameterBacktestTest, TheSeedPresetLiesInTheNamedRange) {
    const std::pair<std::uint32_t, std::string> cases[] = {
        {1u, "1"}, {99999999u, "99999999"}, {100000000u, "1"}, {3038391163u, "38391163"}, {0u, "1"},
    };
    for (const auto& [seed, preset] : cases)
        EXPECT_EQ(ParameterBacktest::seedPreset(seed), preset) << seed;
    random.setSeed(3038391163u);
    EXPECT_EQ(run(newest), ParameterBacktest::Outcome::Reported);
    ASSERT_FALSE(window.inputs.empty());
    EXPECT_EQ(window.inputs[0].preset, "38391163");
}

// A locked row that repeats a number is no row to play: the report names it
// once, however many rounds kept it.
TEST_F(ParameterBacktestTest, ALockedRowWithARepeatedNumberIsNamedOnce) {
    typeRow(0, {"14", "14", "14", "14", "14", "7"});
    session.slip.setLocked(0, true);
    EXPECT_EQ(run(newest - 3 * 7), ParameterBacktest::Outcome::Reported);
    const std::vector<std::string>& lines = backtest->report();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Reihe 1: Zahl 14 mehrfach"), 1);
    EXPECT_EQ(session.slip.cell(0, 0), "14");
}

TEST_F(ParameterBacktestTest, TheSameSeedGivesTheSameReport) {
    const int start = newest - 8 * 7;
    EXPECT_EQ(run(start), ParameterBacktest::Outcome::Reported);
    const std::vector<std::string> first = backtest->report();
    EXPECT_EQ(backtest->result().runden, 8); // the last round left out
    EXPECT_EQ(totalRows(), 40);
    const auto& compared = backtest->result().verglichen;
    EXPECT_EQ(std::accumulate(compared.begin(), compared.end(), 0LL), 40);
    EXPECT_EQ(window.statuses[1][1], "Runde 1 von etwa 9, " + numora::DayCount::format(start));
    EXPECT_EQ(run(start), ParameterBacktest::Outcome::Reported);
    EXPECT_EQ(backtest->report(), first);
}

// A round sees only the draws up to its own date. A draw after it that equals
// the round's first row, and would be rejected by the history scan if it were
// seen, leaves the round's slip as it was; the same draw a day before the
// round changes it.
TEST_F(ParameterBacktestTest, ARoundDoesNotSeeLaterDraws) {
    const int roundDay = history[150].day();
    ASSERT_EQ(history[151].day() - roundDay, 2); // a day free on each side
    ASSERT_EQ(roundDay - history[149].day(), 2);
    const auto slip = roundSlip(roundDay);
    ASSERT_FALSE(slip[0][0].empty());

    session.drawFile.storeEntry(drawOfRow(slip[0], roundDay + 1));
    EXPECT_EQ(roundSlip(roundDay), slip);

    writeDraws(history);
    session.drawFile.storeEntry(drawOfRow(slip[0], roundDay - 1));
    EXPECT_NE(roundSlip(roundDay)[0], slip[0]);
}

TEST_F(ParameterBacktestTest, TheStopEndsTheRunWithoutAReport) {
    quellmar::TextFile::writeLines(report(), {"earlier report"});
    session.parameters.CheckBox20 = true;
    window.onEvents = [this] {
        if (window.events == 40)
            backtest->requestStop();
    };
    EXPECT_EQ(run(newest - 8 * 7), ParameterBacktest::Outcome::Stopped);
    EXPECT_LT(backtest->result().runden, 9);
    EXPECT_EQ(quellmar::TextFile::readLines(report()), std::vector<std::string>{"earlier report"});
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(session.parameters.CheckBox20);
    EXPECT_FALSE(window.busyNow);
}

TEST_F(ParameterBacktestTest, NoOrABadSeedEndsTheCommand) {
    session.parameters.CheckBox20 = true;
    window.answer = [](const auto&) { return false; };
    EXPECT_EQ(run(newest), ParameterBacktest::Outcome::NotStarted);
    EXPECT_TRUE(window.inputs.empty());
    window.answer = [](const auto&) { return true; };
    window.typed = "12abc";
    EXPECT_EQ(run(newest), ParameterBacktest::Outcome::SeedRejected);
    EXPECT_EQ(window.errors, std::vector<std::string>{"Fehler bei Eingabe der ZufallsZahl"});
    EXPECT_TRUE(session.parameters.CheckBox20);
    EXPECT_FALSE(std::filesystem::exists(report()));
}

TEST(ParameterBacktestSeed, TextsOfTheSeedBox) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> seed;
    };
    const Case cases[] = {
        {"4711", 4711u},
        {"+7", 7u},
        {"-1", 0xFFFFFFFFu},
        {"4294967295", 0xFFFFFFFFu},
        {"4294967296", {}},
        {"-2147483649", {}},
        {"", {}},
        {" 5", {}},
        {"5x", {}},
        {"+-5", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParameterBacktest::parseSeed(c.text), c.seed) << c.text;
}
