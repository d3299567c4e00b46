/*
 * Checks the --second option of check, draws, stats and drawtest against the current-era CSV,
 * recomputing the expected values from that file instead of hard-coding them. currentEra parses
 * the CSV into field maps keyed by date, row builds a row with a chosen number of second-draw
 * hits, and euros formats the file's payouts as the program does. SetUpTestSuite imports two
 * history files once into a shared temporary folder that every SecondDrawCliTest test reads, so
 * none may write to it. The back-test builds its own folder and a trimmed CSV.
 */
#include "numora/app/NumoraCli.h"

#include "common/TextFile.h"
#include "numora/draws/EuroText.h"
#include "support/OperatorCsv.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// The lines of the operator's current era's file by date ("19/08/2026"),
// each as its fields by column name.
using Line = std::map<std::string, std::string>;
std::map<std::string, Line> currentEra() {
    const std::vector<std::string> lines = quellmar::TextFile::splitLines(
        quellmar::TextFile::read(std::string(QUELLMAR_FDJ_DIR) + "/loto_201911.csv"));
    const std::vector<std::string> names = testsupport::csvFields(lines[0]);
    std::map<std::string, Line> byDate;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string> values = testsupport::csvFields(lines[l]);
        Line line;
        for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
            line[names[i]] = values[i];
        byDate[line["date_de_tirage"]] = line;
    }
    return byDate;
}

// Turns a payout field of the CSV into cents and formats it with the program's own euro formatter,
// so the expected text matches the output's decimal comma.
std::string euros(const std::string& amount) {
    return numora::EuroText::format(testsupport::csvCents(amount));
}

class SecondDrawCliTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, and every test reads the draw file it creates. The
    // import's output and exit code are not checked here.
    static void SetUpTestSuite() {
        folder = new testsupport::TempFolder;
        era = new std::map<std::string, Line>(currentEra());
        std::ostringstream ignored;
        numora::NumoraCli(ignored, ignored, folder->path())
            .run({"import", std::string(QUELLMAR_FDJ_DIR) + "/loto_201902.csv",
                  std::string(QUELLMAR_FDJ_DIR) + "/loto_201911.csv"});
    }
    // Frees what SetUpTestSuite allocated, once all tests of the suite have run.
    static void TearDownTestSuite() {
        delete folder;
        delete era;
    }
    // Held through pointers so they live from SetUpTestSuite to TearDownTestSuite rather than per
    // test.
    static testsupport::TempFolder* folder;
    static std::map<std::string, Line>* era;
    std::ostringstream out;
    std::ostringstream err;

    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return numora::NumoraCli(out, err, folder->path()).run(std::move(args));
    }
    // A row with `right` of the second draw's numbers of `date` and, for the
    // rest, numbers of neither draw; chance number 1.
    static std::string row(const std::string& date, int right) {
        // The taken list gathers both draws' numbers so that the filler numbers hit neither draw.
        const Line& line = era->at(date);
        std::vector<int> second;
        std::vector<int> taken;
        for (int i = 1; i <= 5; ++i) {
            second.push_back(std::stoi(line.at("boule_" + std::to_string(i) + "_second_tirage")));
            taken.push_back(second.back());
            taken.push_back(std::stoi(line.at("boule_" + std::to_string(i))));
        }
        std::string text;
        for (int i = 0; i < right; ++i)
            text += std::to_string(second[static_cast<std::size_t>(i)]) + " ";
        // Fills with the smallest numbers in neither draw until five are written; with 19.08.2026
        // (second draw 1 4 19 22 48, main draw 14 18 21 26 44) and right 3 this gives "1 4 19 2 3
        // 1".
        for (int n = 1, added = right; added < 5; ++n)
            if (std::find(taken.begin(), taken.end(), n) == taken.end()) {
                text += std::to_string(n) + " ";
                ++added;
            }
        return text + "1";
    }
};

testsupport::TempFolder* SecondDrawCliTest::folder = nullptr;
std::map<std::string, Line>* SecondDrawCliTest::era = nullptr;

} // namespace

// Each rank once, on draws of the era, against the payouts the file gives;
// the first three fields are those of the check without the option.
TEST_F(SecondDrawCliTest, EachRankPaysWhatTheFileSays) {
    struct Case {
        const char* date;
        int right;
    };
    // Hit counts 0 to 5 each appear once, spread over four draws of the era.
    const Case cases[] = {{"19/08/2026", 3}, {"17/08/2026", 5}, {"06/11/2019", 4},
                          {"09/11/2019", 2}, {"19/08/2026", 1}, {"17/08/2026", 0}};
    for (const Case& c : cases) {
        std::string date = c.date;
        // The CSV keys use slashes; the command line takes dots.
        std::replace(date.begin(), date.end(), '/', '.');
        const std::string checked = row(c.date, c.right);
        SCOPED_TRACE(date + " \"" + checked + "\"");
        // The run without the option gives the baseline that the option's output must extend.
        ASSERT_EQ(run({"check", date, checked}), 0) << err.str();
        const std::string plain = out.str();
        ASSERT_EQ(run({"check", date, "--second", checked}), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        const std::string firstLine = plain.substr(0, plain.find('\n'));
        const Line& line = era->at(c.date);
        // Five hits map to rank 1 and two hits to rank 4; below two hits the option prints dashes
        // instead of a rank and amount.
        const int rank = 6 - c.right;
        const std::string expected =
            c.right >= 2 ? std::to_string(c.right) + "\trang " + std::to_string(rank) + "\t" +
                               euros(line.at("rapport_du_rang" + std::to_string(rank) +
                                             "_second_tirage"))
                         : std::to_string(c.right) + "\t-\t-";
        // The option appends three tab-separated fields to the row's line and leaves the lines
        // after it untouched.
        EXPECT_EQ(out.str(), firstLine + "\t" + expected + plain.substr(plain.find('\n')));
    }
}

// The example of 19.08.2026: nothing on the main draw, 23,60 € on the second;
// a draw before 04.11.2019 has no second draw; a repeated number wins on neither.
TEST_F(SecondDrawCliTest, TheOptionsEdges) {
    struct Case {
        const char* date;
        const char* row;
        int exitCode;
        const char* output;
        const char* error;
    };
    // Row 1 4 19 30 31 5 hits 1, 4 and 19 of the second draw 1 4 19 22 48 and nothing of the main
    // draw, hence rank 3 and 23,60 only on the second.
    const Case cases[] = {
        {"19.08.2026", "1 4 19 30 31 5", 0, "0\t-\t-\t3\trang 3\t23,60\n0\n", ""},
        {"02.11.2019", "2 3 5 6 7 1", 0, "0\t-\t-\t-\t-\t-\n0\n",
         "numora-cli: the draw of 02.11.2019 has no second draw\n"},
        {"19.08.2026", "1 1 19 22 48 5", 1, "0\t-\t-\t4\t-\t-\n0\n",
         "numora-cli: Reihe 1: Zahl 1 mehrfach\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.row);
        EXPECT_EQ(run({"check", c.date, "--second", c.row}), c.exitCode);
        EXPECT_EQ(out.str(), c.output);
        EXPECT_EQ(err.str(), c.error);
    }
    // Without the option the output is the check's as ever.
    ASSERT_EQ(run({"check", "19.08.2026", "1 4 19 30 31 5"}), 0);
    EXPECT_EQ(out.str(), "0\t-\t-\n0\n");
}

// `draws` appends the second draw after a tab where there is one.
TEST_F(SecondDrawCliTest, DrawsShowTheSecondDraw) {
    ASSERT_EQ(run({"draws", "--from", "02.11.2019", "--to", "06.11.2019"}), 0) << err.str();
    // Only the draw that has a second draw gets the tab and its five numbers.
    EXPECT_EQ(out.str(), "02.11.2019 1 13 16 18 41 3\n06.11.2019 23 27 42 43 44 10\t28 35 41 44 48\n");
    ASSERT_EQ(run({"draws", "--from", "19.08.2026"}), 0);
    EXPECT_EQ(out.str(), "19.08.2026 14 18 21 26 44 7\t1 4 19 22 48\n");
}

// The number statistics over the second draws: their numbers count, a draw
// without a second draw is no draw of the window; the chance number has none.
TEST_F(SecondDrawCliTest, StatisticsCountTheSecondDraws) {
    ASSERT_EQ(run({"stats", "frequency", "--second", "--from", "06.11.2019", "--to",
                   "09.11.2019"}),
              0)
        << err.str();
    // Counts each second-draw number of the two draws in the window, straight from the CSV.
    std::map<int, int> expected;
    for (const char* date : {"06/11/2019", "09/11/2019"})
        for (int i = 1; i <= 5; ++i)
            ++expected[std::stoi(
                era->at(date).at("boule_" + std::to_string(i) + "_second_tirage"))];
    std::istringstream bars(out.str());
    int checked = 0;
    // Bar lines run until the axis line; each is number, tab, count, and a number never drawn must
    // show 0.
    for (std::string line; std::getline(bars, line) && line.find("axis") != 0;) {
        const int number = std::stoi(line.substr(0, line.find('\t')));
        const int count = std::stoi(line.substr(line.find('\t') + 1));
        EXPECT_EQ(count, expected.count(number) ? expected[number] : 0) << number;
        ++checked;
    }
    EXPECT_EQ(checked, 49);
    const std::string secondDraws = out.str();
    // Widening the window back to 01.11.2019 adds only 02.11.2019, which has no second draw, so
    // the output must not change.
    ASSERT_EQ(run({"stats", "frequency", "--second", "--from", "01.11.2019", "--to",
                   "09.11.2019"}),
              0);
    EXPECT_EQ(out.str(), secondDraws);
    // Without the option the main draws are counted, which gives different bars.
    ASSERT_EQ(run({"stats", "frequency", "--from", "06.11.2019", "--to", "09.11.2019"}), 0);
    EXPECT_NE(out.str(), secondDraws);

    for (const char* chance : {"chance", "chance-overdue"}) {
        // Both chance statistics refuse the option with 2 and write nothing to the output.
        EXPECT_EQ(run({"stats", chance, "--second"}), 2);
        EXPECT_NE(err.str().find("the second draw has no chance number"), std::string::npos)
            << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

// The draw back-test with the option over 2019-2020: each draw's numbers are
// played in the next draw, whose second draw pays by the file; the test
// recomputes the option's rows, stake and winnings from the file itself.
TEST(SecondDrawCliBacktest, TheDrawtestCountsTheSecondDrawAsTheFileSays) {
    testsupport::TempFolder folder;
    const std::vector<std::string> lines = quellmar::TextFile::splitLines(
        quellmar::TextFile::read(std::string(QUELLMAR_FDJ_DIR) + "/loto_201911.csv"));
    std::string years = lines[0] + "\n";
    // Keeps the header and only the rows whose date ends in /2019 or /2020.
    for (std::size_t l = 1; l < lines.size(); ++l)
        if (lines[l].find("/2019;") != std::string::npos ||
            lines[l].find("/2020;") != std::string::npos)
            years += lines[l] + "\n";
    const std::filesystem::path csv = folder / "2019-2020.csv";
    std::ofstream(csv, std::ios::binary) << years;
    std::ostringstream out;
    std::ostringstream err;
    // The older file is imported too, so the window starting on 02.11.2019 finds that draw.
    ASSERT_EQ(numora::NumoraCli(out, err, folder.path())
                  .run({"import", std::string(QUELLMAR_FDJ_DIR) + "/loto_201902.csv", csv.string()}),
              0)
        << err.str();

    // Oldest first: 02.11.2019 (the era before), then the draws of the era.
    std::vector<Line> draws;
    for (const auto& [date, line] : currentEra())
        if (date.ends_with("/2019") || date.ends_with("/2020"))
            draws.push_back(line);
    // Reorders dd/mm/yyyy into yyyymmdd so that string comparison sorts by date; 06/11/2019
    // becomes 20191106.
    const auto day = [](const Line& line) {
        const std::string& d = line.at("date_de_tirage");
        return d.substr(6, 4) + d.substr(3, 2) + d.substr(0, 2);
    };
    std::sort(draws.begin(), draws.end(),
              [&](const Line& a, const Line& b) { return day(a) < day(b); });
    // The main numbers of 02.11.2019, played in the first draw of the era; only membership counts,
    // not order.
    std::vector<int> previous = {41, 1, 18, 16, 13}; // 02.11.2019
    std::int64_t rows = 0;
    std::int64_t cents = 0;
    // Each draw plays the previous draw's main numbers against its own second draw. That makes one
    // row per draw, paid at rank 6 - right from two hits up, and then this draw's main numbers
    // become the next row.
    for (const Line& next : draws) {
        std::vector<int> second;
        for (int i = 1; i <= 5; ++i)
            second.push_back(std::stoi(next.at("boule_" + std::to_string(i) + "_second_tirage")));
        int right = 0;
        for (int number : previous)
            right += std::count(second.begin(), second.end(), number) ? 1 : 0;
        ++rows;
        if (right >= 2) {
            cents += testsupport::csvCents(
                next.at("rapport_du_rang" + std::to_string(6 - right) + "_second_tirage"));
        }
        previous.clear();
        for (int i = 1; i <= 5; ++i)
            previous.push_back(std::stoi(next.at("boule_" + std::to_string(i))));
    }
    // Makes sure the trimmed file leaves enough draws for the totals to be a real comparison.
    ASSERT_GT(rows, 150);

    // Drops the import's output so that only the drawtest report is searched.
    out.str("");
    ASSERT_EQ(numora::NumoraCli(out, err, folder.path())
                  .run({"drawtest", "--from", "02.11.2019", "--second"}),
              0)
        << err.str();
    // The stake is 80 cents a row, so the total is rows * 80 cents, and the winnings are the cents
    // summed above.
    const std::string expected = "2nd tirage ab 04.11.2019: " + std::to_string(rows) +
                                 " Reihen je 0,80 € => " +
                                 numora::EuroText::format(rows * 80, true) + " €; Gewinn " +
                                 numora::EuroText::format(cents, true) + " € (";
    EXPECT_NE(out.str().find(expected), std::string::npos) << expected << "\n" << out.str();
    // The stake holds both: 2,20 € and 0,80 € a row.
    EXPECT_NE(out.str().find("Reihen in " + std::to_string(rows) + " Ziehungen => " +
                             numora::EuroText::format(rows * 300, true) + " €"),
              std::string::npos)
        << out.str();

    // Without the option the report has no such line.
    out.str("");
    // Same data without the option: the second-draw line must be absent.
    ASSERT_EQ(numora::NumoraCli(out, err, folder.path()).run({"drawtest", "--from", "02.11.2019"}),
              0);
    EXPECT_EQ(out.str().find("2nd tirage"), std::string::npos) << out.str();
}
