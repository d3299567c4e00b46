#include "numora/analysis/DrawHistorySearch.h"

#include "AnalysisFixture.h"
#include "common/ConversionError.h"

using analysistest::day;
using numora::Colour;
using numora::DrawHistorySearch;
using testsupport::draw;

namespace {

class DrawHistorySearchTest : public analysistest::AnalysisTest {
protected:
    DrawHistorySearchTest() {
        writeDraws({draw(2024, 3, 2, {3, 12, 22, 30, 41}, 4), draw(2024, 3, 4, {1, 2, 3, 4, 5}, 6),
                    draw(2024, 3, 6, {7, 8, 9, 10, 11}, 2)});
        session.Startdatum = day(2024, 3, 2);
        session.display.setPickerDay(day(2024, 3, 6));
    }
    DrawHistorySearch::Outcome search() {
        return DrawHistorySearch(session.calculationParts(), window).SpeedButton4Click();
    }
    const numora::TTippSchein::Row& row(int r) const { return session.slip.row(r); }
};

} // namespace

TEST_F(DrawHistorySearchTest, AnExactRowStopsWithTheQuestionAndYesGoesOn) {
    typeRow(0, {"3", "12", "22", "30", "41", "9"});
    typeRow(1, {"7", "8", "9", "10", "11", "1"});
    EXPECT_EQ(search(), DrawHistorySearch::Outcome::Completed);
    ASSERT_EQ(window.inputs.size(), 1u);
    EXPECT_EQ(window.inputs[0].caption, "Bei wievielen Zahlen Übereinstellung stoppen?");
    EXPECT_EQ(window.inputs[0].prompt, "Tipp-Test");
    EXPECT_EQ(window.inputs[0].preset, "5");
    ASSERT_EQ(window.questions.size(), 2u);
    EXPECT_EQ(window.questions[0].text, "Ein Treffer gefunden am:  02.03.2024 . Weiter?");
    EXPECT_EQ(window.questions[0].caption, "Ziehung gefunden");
    EXPECT_EQ(window.questions[1].text, "Ein Treffer am  06.03.2024 gefunden. Weiter?");
    EXPECT_EQ(window.questions[1].caption, "Ziehung gefunden");
    // The labels show the last draw and the hits against it.
    EXPECT_EQ(row(0).hitsLabel, "0");
    EXPECT_EQ(row(0).hitsLabelColour, Colour::Black);
    EXPECT_EQ(row(1).hitsLabel, "5");
    EXPECT_EQ(row(1).hitsLabelColour, Colour::Red);
    EXPECT_EQ(row(2).hitsLabel, "0"); // an empty row matches nothing
    // The question showed the draw it was about, in the search's own form.
    ASSERT_FALSE(window.shownLines.empty());
    EXPECT_EQ(window.shownLines[0], "Sa 02.03.24    3  12  22  30  41  n°: 4");
    // Twelve zero bars at the end.
    ASSERT_EQ(session.chart.count(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(session.chart.bars()[i], (numora::ChartModel::Bar{double(i), 0.0}));
}

TEST_F(DrawHistorySearchTest, NoEndsTheSearchAtOnceWithAnEmptyChart) {
    typeRow(0, {"3", "12", "22", "30", "41", "9"});
    typeRow(1, {"7", "8", "9", "10", "11", "1"});
    session.chart.addBar(1, 5);
    window.answer = [](const auto&) { return false; };
    EXPECT_EQ(search(), DrawHistorySearch::Outcome::Stopped);
    EXPECT_EQ(window.questions.size(), 1u);
    EXPECT_EQ(session.chart.count(), 0u);
    // The current draw is the one the search stopped at; the chosen date stays.
    EXPECT_EQ(session.display.aktuelleZiehung().day(), day(2024, 3, 2));
    EXPECT_EQ(session.display.pickerDay(), day(2024, 3, 6));
}

TEST_F(DrawHistorySearchTest, ThresholdsAndTheChanceOfRowOne) {
    struct Case {
        const char* name;
        bool checkBox31;
        std::optional<std::string> typed;
        std::vector<std::string> row1;
        std::vector<std::string> row2;
        std::size_t questions;
    };
    const Case cases[] = {
        // Six hits are more than any row can have.
        {"threshold 6", false, "6", {"3", "12", "22", "30", "41", "4"}, {}, 0},
        // Four numbers and the chance: row 1 reaches 5, row 2 stays at 4.
        {"chance counts in row 1", true, "5", {"3", "12", "22", "30", "49", "4"}, {}, 1},
        {"not in row 2", true, "5", {}, {"3", "12", "22", "30", "49", "4"}, 0},
        {"off without CheckBox31", false, "5", {"3", "12", "22", "30", "49", "4"}, {}, 0},
        // A cancelled box takes the preset, 7 with CheckBox31: nothing reaches it.
        {"cancelled", true, std::nullopt, {"3", "12", "22", "30", "41", "4"}, {}, 0},
    };
    for (const Case& c : cases) {
        session.slip.clearUnlockedRows();
        typeRow(0, c.row1);
        typeRow(1, c.row2);
        session.parameters.CheckBox31 = c.checkBox31;
        window.typed = c.typed;
        window.questions.clear();
        search();
        EXPECT_EQ(window.questions.size(), c.questions) << c.name;
    }
    EXPECT_EQ(window.inputs.back().preset, "7");
}

TEST_F(DrawHistorySearchTest, HitsLabelsShowTheChanceAndTheWindowIsInclusive) {
    // Only the chance of the last draw: 0 and " + n°" in red.
    typeRow(0, {"20", "21", "23", "24", "25", "2"});
    // The first draw lies before Startdatum now: its exact copy never asks.
    typeRow(1, {"3", "12", "22", "30", "41", "4"});
    session.Startdatum = day(2024, 3, 3);
    search();
    EXPECT_TRUE(window.questions.empty());
    EXPECT_EQ(row(0).hitsLabel, "0 + n°");
    EXPECT_EQ(row(0).hitsLabelColour, Colour::Red);
    // A draw on Startdatum counts; one after Enddatum does not.
    session.Startdatum = day(2024, 3, 2);
    session.display.setPickerDay(day(2024, 3, 5));
    typeRow(0, {"7", "8", "9", "10", "11", "2"});
    search();
    ASSERT_EQ(window.questions.size(), 1u);
    EXPECT_EQ(window.questions[0].text, "Ein Treffer am  02.03.2024 gefunden. Weiter?");
    EXPECT_EQ(row(0).hitsLabel, "0");
}

TEST_F(DrawHistorySearchTest, AThresholdThatIsNoIntegerEndsBeforeTheSearch) {
    window.typed = "fünf";
    session.chart.addBar(1, 5);
    EXPECT_THROW(search(), quellmar::ConversionError);
    EXPECT_EQ(session.chart.count(), 1u);
}
