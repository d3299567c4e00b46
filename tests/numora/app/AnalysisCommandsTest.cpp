/*
 * Tests the back-test and draw-test commands end to end on a temporary program folder that holds
 * six weekly draws. Each run builds a fresh NumoraCli or AnalysisCommands over that folder,
 * captures standard output and error in string streams, and checks the report lines, the saved RTF
 * file, the exit code and the error text. Settings stored in a fake registry store reach
 * AnalysisCommands through its constructor, and the --set and --price options take precedence over
 * them.
 */
#include "numora/app/AnalysisCommands.h"

#include "common/TextFile.h"
#include "numora/analysis/BacktestReport.h"
#include "numora/app/NumoraCli.h"
#include "numora/draws/DrawFile.h"
#include "numora/slip/TBerechnungsParameter.h"
#include "support/DrawFixture.h"
#include "support/FakeRegistryStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <sstream>

using testsupport::draw;

namespace {

class AnalysisCommandsTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;

    // Week w gives the draw on day 2 + 7w of March with numbers 1+w, 10+w, 20+w, 30+w, 40+w and
    // chance 1+w. For example, w = 2 gives day 16 with 3 12 22 32 42 and chance 3.
    AnalysisCommandsTest() {
        std::vector<numora::TZiehung> draws;
        for (int week = 0; week < 6; ++week)
            draws.push_back(draw(2024, 3, 2 + 7 * week,
                                 {1 + week, 10 + week, 20 + week, 30 + week, 40 + week}, 1 + week));
        numora::DrawFile(folder.path()).rewrite(draws, numora::DrawFile::kEntryTemporary);
    }
    // Both streams are emptied before each run, so a check sees only that run's output. A new
    // NumoraCli per call means no state is shared between runs.
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return numora::NumoraCli(out, err, folder.path()).run(std::move(args));
    }
    // Splits standard output on newlines; getline drops the newline itself, so each element is
    // exactly one report line.
    std::vector<std::string> outputLines() const {
        std::vector<std::string> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
};

} // namespace

TEST_F(AnalysisCommandsTest, BacktestPrintsAndSavesTheReportAndRepeatsWithItsSeed) {
    // UpDown8=3 gives three tips per draw; the report's count line shows 2 draws × 3 = 6 rows. The
    // seed confirmation goes to standard error, not into the report.
    ASSERT_EQ(run({"backtest", "--from", "23.03.2024", "--seed", "99", "--set", "UpDown8=3"}), 0)
        << err.str();
    const std::vector<std::string> report = outputLines();
    ASSERT_EQ(report.size(), 18u);
    EXPECT_EQ(report[0], "Aktuelle Einstellung brachten");
    EXPECT_EQ(report[13], "Preis je Reihe: 2,20 €");
    EXPECT_EQ(report[10], "Ziehungen: 2 mit je 3 Tipp => 6 Reihen");
    EXPECT_EQ(err.str(), "Glückszahl 99 gesetzt\n");
    std::ifstream saved(folder / "Test.rtf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}),
              numora::BacktestReport::rtf(report));
    // The same seed and settings must print the identical report, line for line.
    ASSERT_EQ(run({"backtest", "--from", "23.03.2024", "--seed", "99", "--set", "UpDown8=3"}), 0);
    EXPECT_EQ(outputLines(), report);
}

// The window's stored settings hold for the back-test as they do for tips;
// --set goes over them.
TEST_F(AnalysisCommandsTest, BacktestReadsTheStoredSettingsUnderItsSetOptions) {
    testsupport::FakeRegistryStore settings;
    settings.setValues("\\SOFTWARE\\Quellmar\\Numora", {{"UpDown8", std::uint32_t{3}}});
    const auto lastLine = [&](std::vector<std::string> args) {
        out.str("");
        numora::AnalysisCommands commands(out, err, folder.path(), &settings);
        EXPECT_EQ(commands.backtest(std::move(args)), 0) << err.str();
        const std::vector<std::string> report = outputLines();
        return report.size() > 10 ? report[10] : std::string();
    };
    EXPECT_EQ(lastLine({"--from", "23.03.2024", "--seed", "99"}),
              "Ziehungen: 2 mit je 3 Tipp => 6 Reihen");
    // The stored UpDown8 value of 3 is overridden by --set, so 2 draws × 2 tips = 4 rows.
    EXPECT_EQ(lastLine({"--from", "23.03.2024", "--seed", "99", "--set", "UpDown8=2"}),
              "Ziehungen: 2 mit je 2 Tipp => 4 Reihen");
}

// The stored row price holds for both back-tests, as the stored settings
// hold for tips; --price goes over it.
TEST_F(AnalysisCommandsTest, BothBacktestsTakeTheStoredRowPrice) {
    testsupport::FakeRegistryStore settings;
    settings.setValues("\\SOFTWARE\\Quellmar\\Numora", {{"Reihenpreis", std::string("1,50")}});
    const auto priceLine = [&](std::vector<std::string> args, bool drawtest) {
        out.str("");
        numora::AnalysisCommands commands(out, err, folder.path(), &settings);
        EXPECT_EQ(drawtest ? commands.drawtest(args) : commands.backtest(args), 0) << err.str();
        // rfind with position 0 can only match at the start, so this is a prefix test for the
        // price line.
        for (const std::string& line : outputLines())
            if (line.rfind("Preis je Reihe: ", 0) == 0)
                return line;
        return std::string();
    };
    EXPECT_EQ(priceLine({"--from", "23.03.2024"}, true), "Preis je Reihe: 1,50 €");
    EXPECT_EQ(priceLine({"--from", "23.03.2024", "--seed", "99"}, false), "Preis je Reihe: 1,50 €");
    // --price overrides the stored 1,50.
    EXPECT_EQ(priceLine({"--from", "23.03.2024", "--price", "3,00"}, true),
              "Preis je Reihe: 3,00 €");
}

TEST_F(AnalysisCommandsTest, DrawtestAnswersYesAndPrintsTheReport) {
    ASSERT_EQ(run({"drawtest", "--from", "06.04.2024"}), 0) << err.str();
    const std::vector<std::string> report = outputLines();
    ASSERT_GE(report.size(), 15u);
    EXPECT_EQ(report[0], "Treffer von Ziehungen in der Datenbank");
    EXPECT_EQ(report[14], "5    =>0"); // the newest draw is not compared with itself
}

TEST_F(AnalysisCommandsTest, ArgumentErrors) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // Every bad command line exits with 2, and the error text must contain the given fragment.
    const Case cases[] = {
        {{"backtest"}, 2, "--from DD.MM.YYYY is missing"},
        {{"backtest", "--from", "32.01.2024"}, 2, "is not a date"},
        {{"backtest", "--from", "01.01.2024", "--seed", "x"}, 2, "is not a 32-bit integer"},
        {{"backtest", "--from", "01.01.2024", "--set", "UpDown8=13"}, 2, "outside 1..12"},
        {{"backtest", "--from", "01.01.2024", "--set", "Nothing=1"}, 2, "no calculation parameter"},
        {{"drawtest", "--from", "01.01.2024", "extra"}, 2, "unexpected argument"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), c.exitCode) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    // Once the draw file is deleted, even valid arguments exit with 1.
    std::filesystem::remove(folder / numora::DrawFile::kFileName);
    EXPECT_EQ(run({"drawtest", "--from", "01.01.2024"}), 1);
    EXPECT_NE(err.str().find("no draw file"), std::string::npos) << err.str();
}

TEST(AnalysisCommandsSet, ParametersByControlName) {
    numora::TBerechnungsParameter p;
    // Control names are accepted as written; Edit80 sets the position of UpDown8.
    numora::AnalysisCommands::setParameter(p, "Edit80=7"); // the edit of UpDown8
    numora::AnalysisCommands::setParameter(p, "CheckBox9=0");
    numora::AnalysisCommands::setParameter(p, "RadioButton3=1");
    EXPECT_EQ(p.UpDown8.position(), 7);
    EXPECT_FALSE(p.CheckBox9);
    EXPECT_TRUE(p.RadioButton3);
    EXPECT_FALSE(p.RadioButton2);
    // A checkbox accepts only 0 or 1, and an assignment without '=' is rejected the same way.
    EXPECT_THROW(numora::AnalysisCommands::setParameter(p, "CheckBox9=2"), std::invalid_argument);
    EXPECT_THROW(numora::AnalysisCommands::setParameter(p, "CheckBox9"), std::invalid_argument);
}
