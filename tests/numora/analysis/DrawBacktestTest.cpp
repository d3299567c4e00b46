/*
 * Tests DrawBacktest on three draws, using the window and opener fakes of AnalysisTest. run builds
 * a fresh DrawBacktest from the session's calculation parts, program folder, window and opener,
 * clicks BitBtn19 and returns the outcome. The object stays in `backtest` so its hit counts and
 * report can be inspected. The fake window answers questions through `answer` and inputs with
 * `typed`, and records questions, inputs, statuses and errors. The tests cover the report and its
 * RTF bytes, restoring the chart, match questions set off by the threshold, a missing viewer,
 * refusals and the stop request.
 */
#include "numora/analysis/DrawBacktest.h"

#include "AnalysisFixture.h"
#include "common/ConversionError.h"
#include "common/TextFile.h"
#include "numora/analysis/BacktestReport.h"

using analysistest::day;
using numora::DrawBacktest;
using testsupport::draw;

namespace {

class DrawBacktestTest : public analysistest::AnalysisTest {
protected:
    // Draws on 2, 4 and 6 March 2024; the picker starts at the oldest.
    DrawBacktestTest() {
        // A and B share three numbers, B and C two.
        writeDraws({draw(2024, 3, 2, {1, 2, 3, 4, 5}, 1), draw(2024, 3, 4, {1, 2, 3, 10, 11}, 2),
                    draw(2024, 3, 6, {1, 2, 20, 21, 22}, 3)});
        session.display.setPickerDay(day(2024, 3, 2));
    }
    // A new DrawBacktest on each call, so a test can run several times with different answers and
    // inspect the latest run.
    DrawBacktest::Outcome run() {
        backtest = std::make_unique<DrawBacktest>(session.calculationParts(),
                                                  session.Programmordner, window, opener);
        return backtest->BitBtn19Click();
    }
    std::unique_ptr<DrawBacktest> backtest;
};

// Turns (hits, count) pairs into a hit array with zeros elsewhere; {{3, 1}, {2, 1}} sets entries 3
// and 2 to one.
DrawBacktest::Treffer treffer(std::initializer_list<std::pair<int, int>> counts) {
    DrawBacktest::Treffer result{};
    for (auto [hits, count] : counts)
        result[static_cast<std::size_t>(hits)] = count;
    return result;
}

} // namespace

// The rounds clear the chart's series; afterwards the chart shows what it
// showed before: a statistic with its title, or nothing and no title.
TEST_F(DrawBacktestTest, TheChartShownBeforeComesBack) {
    for (const bool withStatistic : {true, false}) {
        // Reset on each pass so the first pass's bars do not stay for the empty case.
        session.chart = numora::ChartModel();
        if (withStatistic) {
            session.chart.addBar(1, 12);
            session.chart.addBar(2, 7);
            session.chart.setBottomAxisTitle("Zahlenverteilung");
        }
        const numora::ChartModel before = session.chart;
        session.display.setPickerDay(day(2024, 3, 2));
        EXPECT_EQ(run(), DrawBacktest::Outcome::Reported);
        EXPECT_EQ(session.chart.bars(), before.bars()) << withStatistic;
        EXPECT_EQ(session.chart.bottomAxisTitle(), before.bottomAxisTitle()) << withStatistic;
    }
}

TEST_F(DrawBacktestTest, ComparesEachDrawWithTheEarlierAndTheNextAndWritesTheReport) {
    EXPECT_EQ(run(), DrawBacktest::Outcome::Reported);
    ASSERT_EQ(window.questions.size(), 1u);
    EXPECT_EQ(window.questions[0].text,
              "Soll die Analyse der Datenbank jetzt ab dem 02.03.2024 durchgeführt werden??");
    EXPECT_EQ(window.questions[0].caption, "aktuellen Tipps werden dabei gelöscht?");
    ASSERT_EQ(window.inputs.size(), 2u);
    EXPECT_EQ(window.inputs[0].caption, "Bei wievielen Zahlen Übereinstellung stoppen?");
    EXPECT_EQ(window.inputs[1].caption, "Preis einer Reihe");
    EXPECT_EQ(window.inputs[1].preset, ""); // no price set: each draw's own
    EXPECT_EQ(window.inputs[0].prompt, "Ziehungsergebnis vergleichen");
    EXPECT_EQ(window.inputs[0].preset, "5");
    // A has no earlier draw; B is compared with A; C, the newest, ends the loop.
    EXPECT_EQ(backtest->trefferFrueher(), treffer({{3, 1}}));
    EXPECT_EQ(backtest->trefferNaechste(), treffer({{3, 1}, {2, 1}}));
    // The means follow from the counts: one earlier comparison with 3 hits gives 3,0000; two next
    // comparisons with 3 and 2 hits give 2,5000. The expectations scale by the comparisons, for
    // example 2 × 0,5695 is shown as 1,14.
    const std::vector<std::string> expected = {
        "Treffer von Ziehungen in der Datenbank",
        "0    =>0",
        "1    =>0",
        "2    =>0",
        "3    =>1",
        "4    =>0",
        "5    =>0",
        " ",
        "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen",
        "0    =>0",
        "1    =>0",
        "2    =>1",
        "3    =>1",
        "4    =>0",
        "5    =>0",
        "Mittlere Treffer je Vergleich mit früheren Ziehungen: 3,0000\tzufällige Reihen: 0,5102",
        "Zufällige Reihen erwarten:\t0x => 0,5695\t1x => 0,3559\t2x => 0,0695\t3x => "
        "0,0050\t4x => 0,0001\t5x => 0,0000",
        "Mittlere Treffer je Vergleich mit der nächsten Ziehung: 2,5000\tzufällige Reihen: 0,5102",
        "Zufällige Reihen erwarten:\t0x => 1,14\t1x => 0,7119\t2x => 0,1389\t3x => "
        "0,0099\t4x => 0,0002\t5x => 0,0000",
        // In euros: B played in C is the only round; these draws carry no
        // payouts; C against itself was never a round to play.
        "Jede Ziehung in der nächsten Ziehung gespielt:",
        "Preis je Reihe: 2,20 €",
        "Einsatz: 0 Reihen in 0 Ziehungen => 0,00 €",
        "Gewinn: 0,00 € => Rückfluss -",
        "Zufällige Reihen, gleiche Ziehungen: erwartet 0,00 € => Rückfluss -, 95-%-Band 0,00 € bis "
        "0,00 €",
        "Ziehungen ohne Gewinnquoten (nicht gezählt): 2 - 04.03.2024, 06.03.2024",
    };
    EXPECT_EQ(backtest->report(), expected);
    // The saved file must be exactly the RTF form of the report lines.
    EXPECT_EQ(reportBytes(), numora::BacktestReport::rtf(expected));
    EXPECT_EQ(opener.opened, std::vector<std::filesystem::path>{report()});
    // Afterwards the newest draw is current and the newest but one is in row 1.
    EXPECT_EQ(session.display.pickerDay(), day(2024, 3, 6));
    EXPECT_EQ(session.slip.cell(0, 3), "10");
    EXPECT_EQ(window.tippTabShown, 1);
    EXPECT_FALSE(window.busyNow);
    EXPECT_EQ(window.statuses[0].back(), "06.03.2024");
    EXPECT_EQ(window.statuses[1].back(), "04.03.2024");
}

// The newest draw has no next draw: it is not compared with itself.
TEST_F(DrawBacktestTest, StartedOnTheNewestDrawHasNothingToCompareWithTheNext) {
    session.display.setPickerDay(day(2024, 3, 6));
    EXPECT_EQ(run(), DrawBacktest::Outcome::Reported);
    EXPECT_EQ(backtest->trefferFrueher(), treffer({}));
    EXPECT_EQ(backtest->trefferNaechste(), treffer({}));
    const std::vector<std::string>& lines = backtest->report();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Mittlere Treffer je Vergleich mit der nächsten Ziehung: nichts gezählt, "
                        "kein Vergleich mit zufälligen Reihen"),
              lines.end());
}

TEST_F(DrawBacktestTest, ThresholdsDecideTheQuestions) {
    struct Case {
        const char* typed;
        std::size_t matchQuestions;
    };
    // At most five hits: 6 never asks. 3 asks at B against A.
    for (const Case& c : {Case{"6", 0}, Case{"3", 1}}) {
        window.questions.clear();
        window.typed = c.typed;
        session.display.setPickerDay(day(2024, 3, 2));
        EXPECT_EQ(run(), DrawBacktest::Outcome::Reported) << c.typed;
        EXPECT_EQ(window.questions.size(), 1 + c.matchQuestions) << c.typed;
    }
    EXPECT_EQ(window.questions.back().text, "Ein Treffer am  02.03.2024 gefunden. Weiter?");
    EXPECT_EQ(window.questions.back().caption, "Ziehung gefunden");
}

// Without a program to show the report, the window says where it is.
TEST_F(DrawBacktestTest, WithoutAViewerTheWindowNamesWhereTheReportIs) {
    // The run still counts as reported; the file exists and only the showing fails.
    opener.viewerFound = false;
    EXPECT_EQ(run(), DrawBacktest::Outcome::Reported);
    EXPECT_EQ(window.errors,
              std::vector<std::string>{"Der Bericht wurde als " + report().string() +
                                       " gespeichert. Es wurde kein Programm gefunden, das ihn "
                                       "anzeigt."});
    EXPECT_TRUE(std::filesystem::exists(report()));
}

TEST_F(DrawBacktestTest, NoAtAMatchLeavesTheEarlierReport) {
    quellmar::TextFile::writeLines(report(), {"earlier report"});
    window.typed = "3";
    // Yes only to the start question, so the first match question stops the run before anything is
    // written.
    window.answer = [](const auto& question) { return question.caption != "Ziehung gefunden"; };
    EXPECT_EQ(run(), DrawBacktest::Outcome::Stopped);
    EXPECT_EQ(quellmar::TextFile::readLines(report()), std::vector<std::string>{"earlier report"});
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(backtest->report().empty());
    EXPECT_FALSE(window.busyNow);
}

TEST_F(DrawBacktestTest, NoAtTheStartAndABadThresholdChangeNothing) {
    // Refusing the start ends the run before any input box is shown.
    window.answer = [](const auto&) { return false; };
    EXPECT_EQ(run(), DrawBacktest::Outcome::NotStarted);
    EXPECT_TRUE(window.inputs.empty());
    window.answer = [](const auto&) { return true; };
    window.typed = "x";
    // A threshold that is not a number throws out of run, and no report file is created.
    EXPECT_THROW(run(), quellmar::ConversionError);
    EXPECT_FALSE(std::filesystem::exists(report()));
}

TEST_F(DrawBacktestTest, TheStopEndsTheRunWithoutAReport) {
    // Requested from within the run's event processing, the stop ends it with Stopped and no
    // report.
    window.onEvents = [this] { backtest->requestStop(); };
    EXPECT_EQ(run(), DrawBacktest::Outcome::Stopped);
    EXPECT_FALSE(std::filesystem::exists(report()));
}
