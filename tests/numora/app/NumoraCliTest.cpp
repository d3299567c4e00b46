/*
 * Runs the command-line front end end to end through NumoraCli::run, giving it argument vectors
 * and checking the exit code and the exact text it writes to two string streams. Each test has a
 * fresh temporary program folder. Draws get into it in one of three ways: the import command on
 * the history CSVs, DrawFile::rewrite directly, or update through a scripted HTTP client. The
 * assertions pin the output formats of import, draws, check, stats and update, and they pin which
 * problems go to the error stream. They also pin the exit codes: 2 for malformed arguments, names
 * or addresses, and 1 for failures in the data, the files or the server.
 */
#include "numora/app/NumoraCli.h"

#include "numora/draws/DrawFile.h"
#include "platform/http/HttpClient.h"
#include "support/DrawFixture.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

// Each test gets its own temporary folder, which every NumoraCli built here uses as its program
// folder, and two string streams that stand in for standard output and standard error.
class NumoraCliTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;

    // Clears both streams first, so each assertion sees only this call's text, and builds a fresh
    // NumoraCli each time; only the files in the folder carry over from one call to the next.
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        numora::NumoraCli cli(out, err, folder.path());
        return cli.run(std::move(args));
    }
    // Paths into the history CSVs, whose folder comes from the QUELLMAR_FDJ_DIR compile
    // definition.
    std::string history(const char* name) const {
        return std::string(QUELLMAR_FDJ_DIR) + "/" + name;
    }
};

} // namespace

TEST_F(NumoraCliTest, ImportsListsAndChecksTheRealHistory) {
    ASSERT_EQ(run({"import", history("nouveau_loto.csv"), history("loto2017.csv"),
                   history("loto_201902.csv"), history("loto_201911.csv")}),
              0)
        << err.str();
    // The folder starts empty, so nothing in the first file can count as a replacement.
    EXPECT_NE(out.str().find("nouveau_loto.csv: 1317 added, 0 replaced"), std::string::npos)
        << out.str();
    // Both bounds of the draws window are inclusive: the draws of 06.10.2008 and 08.10.2008 both
    // appear, one line each with date, five numbers and the chance number.
    ASSERT_EQ(run({"draws", "--from", "06.10.2008", "--to", "08.10.2008"}), 0);
    EXPECT_EQ(out.str(), "06.10.2008 19 24 27 33 41 9\n08.10.2008 22 24 32 41 48 1\n");

    // 19.08.2026: 14 18 21 26 44 + 7; a date after the last draw chooses it.
    ASSERT_EQ(run({"check", "31.12.2026", "44 21 1 2 3 7", "1 2 3 4 5 6", "14 18 21 26 44 7"}), 0)
        << err.str();
    // Each row's rank and that draw's payout for it follow its hits.
    EXPECT_EQ(out.str(), "2\trang 7\t5,70\n0\t-\t-\n5 + n°\trang 1\t2000000,00\n501\n");
    // 04.03.2017 paid six ranks; nobody had rank 1, so its amount is not known.
    ASSERT_EQ(run({"check", "04.03.2017", "4 14 28 32 37 4", "4 14 28 1 2 3", "1 2 3 5 6 7"}), 0);
    // The second row hits 4, 14 and 28 but not the chance number 4, which gives rank 4.
    EXPECT_EQ(out.str(), "5 + n°\trang 1\t-\n3\trang 4\t11,30\n0\t-\t-\n501\n");
}

// A row that repeats a number keeps its line, without rank or payout, and
// the reason goes to the error stream.
TEST_F(NumoraCliTest, ARowWithARepeatedNumberHasNoRank) {
    ASSERT_EQ(run({"import", history("loto_201911.csv")}), 0) << err.str();
    // The run returns 1 once any row is refused, yet the valid first row still gets its full
    // result line.
    EXPECT_EQ(run({"check", "19.08.2026", "14 18 21 26 44 7", "14 14 14 14 14 7"}), 1);
    EXPECT_EQ(out.str(), "5 + n°\trang 1\t2000000,00\n1\t-\t-\n501\n");
    // Rows are numbered from one in the message.
    EXPECT_EQ(err.str(), "numora-cli: Reihe 2: Zahl 14 mehrfach\n");
}

// A day without a draw is checked against the draw the display chooses,
// and the error stream says which; the output keeps its form.
TEST_F(NumoraCliTest, ADayWithoutADrawNamesTheDrawUsed) {
    // Writes the two draws straight into the draw file, bypassing import, so these are the only
    // dates known.
    numora::DrawFile(folder.path())
        .rewrite({testsupport::draw(2019, 11, 2, {1, 2, 3, 4, 5}, 6),
                  testsupport::draw(2019, 11, 6, {7, 8, 9, 10, 11}, 2)},
                 numora::DrawFile::kEntryTemporary);
    // A day between draws uses the next one, a day after the last uses the last, and a day before
    // the first uses the first.
    const struct {
        const char* day;
        const char* used;
    } cases[] = {{"04.11.2019", "06.11.2019"}, {"31.12.2019", "06.11.2019"},
                 {"01.01.2019", "02.11.2019"}};
    for (const auto& c : cases) {
        ASSERT_EQ(run({"check", c.day, "1 2 3 4 5 6"}), 0) << c.day << err.str();
        EXPECT_EQ(err.str(), std::string("numora-cli: no draw on ") + c.day +
                                 ", checked against the draw of " + c.used + "\n");
    }
    // On a day with a draw the error stream stays empty; the row shares nothing with 7 8 9 10 11 +
    // 2, so it scores 0 without a rank.
    ASSERT_EQ(run({"check", "06.11.2019", "1 2 3 4 5 6"}), 0);
    EXPECT_EQ(out.str(), "0\t-\t-\n0\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(NumoraCliTest, MalformedFileIsReportedAndNotWritten) {
    const std::string bad = (folder / "bad.csv").string();
    std::ofstream(bad) << "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance;\n"
                          "06/10/2008;1;2;3;4;5;6;\n"
                          "08/10/2008;1;2;3;4;5;66;\n";
    EXPECT_EQ(run({"import", bad}), 1);
    EXPECT_NE(err.str().find("bad.csv, line 3"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "Numora.dat"));
}

TEST_F(NumoraCliTest, MissingDrawFileAndBadArgumentsAreClearErrors) {
    // A missing draw file exits with 1, while malformed dates, short rows and unknown commands
    // exit with 2, and the offending date is echoed.
    EXPECT_EQ(run({"draws"}), 1);
    EXPECT_NE(err.str().find("Lesen Sie zuerst die Daten der Ziehungen ein"), std::string::npos);
    EXPECT_EQ(run({"draws", "--from", "31.02.2020"}), 2);
    EXPECT_NE(err.str().find("31.02.2020"), std::string::npos);
    EXPECT_EQ(run({"check", "01.01.2020", "1 2 3"}), 2);
    // Day and year fields that are too long are refused as bad arguments rather than read as a
    // date.
    for (const char* date : {"257.08.2026", "01.08.67562"}) {
        EXPECT_EQ(run({"draws", "--to", date}), 2) << date;
        EXPECT_NE(err.str().find(date), std::string::npos) << err.str();
    }
    EXPECT_EQ(run({"frobnicate"}), 2);
}

TEST_F(NumoraCliTest, StatsPrintsBarsAxisAndTitle) {
    // Draw sums: 07.01 gives 1+2+3+4+20 = 30, 10.01 gives 2+3+4+5+30 = 44 and 12.01 gives
    // 1+2+3+4+10 = 20.
    numora::DrawFile(folder.path())
        .rewrite({testsupport::draw(2015, 1, 7, {1, 2, 3, 4, 20}, 2),
                  testsupport::draw(2015, 1, 10, {2, 3, 4, 5, 30}, 3),
                  testsupport::draw(2015, 1, 12, {1, 2, 3, 4, 10}, 3)},
                 numora::DrawFile::kEntryTemporary);
    // The draw on the start day is left out: sums 44 and 20.
    ASSERT_EQ(run({"stats", "crosssum", "--from", "07.01.2015", "--to", "12.01.2015"}), 0)
        << err.str();
    std::string expected;
    // One bar per sum from the smallest to the largest counted sum, 20..44; the title's 32 is (20
    // + 44) / 2 over the two counted draws.
    for (int sum = 20; sum <= 44; ++sum)
        expected += std::to_string(sum) + "\t" + (sum == 20 || sum == 44 ? "1" : "0") + "\n";
    expected += "axis\tauto\t0\t1\ntitle\tQuersummenverteilung     Ziehungen2    Quersumme: 32\n";
    EXPECT_EQ(out.str(), expected);

    // The chance histogram of the same window shows chance 2 once and chance 3 twice, and its axis
    // runs from 0 to the largest count, 2.
    ASSERT_EQ(run({"stats", "chance", "--from", "07.01.2015", "--to", "12.01.2015"}), 0);
    EXPECT_EQ(out.str(),
              "1\t0\n2\t1\n3\t2\n4\t0\n5\t0\n6\t0\n7\t0\n8\t0\n9\t0\n10\t0\n"
              "axis\t0\t2\ntitle\tWie oft wurden die einzelnen Sternenzahlen gezogen?\n");

    // This window ends on 11.01, so the draw of 12.01 is outside it.
    ASSERT_EQ(run({"stats", "quads", "--from", "01.01.2015", "--to", "11.01.2015"}), 0);
    EXPECT_NE(out.str().find("1\t1\n2\t1\n3\t0\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\naxis\tauto\t0\t1\ntitle\tZiehungen: 2   Vierer gefunden:2\n"),
              std::string::npos);
}

TEST_F(NumoraCliTest, StatsRejectsUnknownNamesAndMissingFiles) {
    // The missing draw file is reported before the statistic is chosen, so pairs fails with 1 and
    // the message names Numora.dat.
    EXPECT_EQ(run({"stats", "pairs"}), 1);
    EXPECT_NE(err.str().find("Numora.dat"), std::string::npos) << err.str();
    numora::DrawFile(folder.path()).createEmpty();
    // Once a draw file exists, an unknown name exits with 2, and the message quotes it and lists
    // names, chance-overdue among them.
    EXPECT_EQ(run({"stats", "fives"}), 2);
    EXPECT_NE(err.str().find("\"fives\""), std::string::npos);
    EXPECT_NE(err.str().find("chance-overdue"), std::string::npos);
    EXPECT_EQ(run({"stats"}), 2);
    EXPECT_EQ(run({"stats", "pairs", "--to", "32.01.2015"}), 2);
    EXPECT_NE(err.str().find("32.01.2015"), std::string::npos);
    // An empty draw file is valid: empty statistics, not an error.
    ASSERT_EQ(run({"stats", "triples"}), 0);
    EXPECT_NE(out.str().find("axis\t0\t0\ntitle\tZiehungen: 0   Dreier gefunden:0\n"),
              std::string::npos);
}

TEST_F(NumoraCliTest, DamagedRecordsAreNamedByPositionAndBytesNotPrinted) {
    const numora::DrawFile file(folder.path());
    numora::TZiehung notADate = testsupport::draw(2026, 8, 17, {1, 2, 3, 4, 5}, 1);
    notADate.Datum = std::numeric_limits<double>::infinity();
    // The third record repeats the number 7, which makes it damaged just as the infinite date
    // damages the second.
    file.rewrite({testsupport::draw(2026, 8, 15, {1, 2, 3, 4, 5}, 1), notADate,
                  testsupport::draw(2026, 8, 19, {7, 7, 8, 9, 10}, 1)},
                 numora::DrawFile::kEntryTemporary);
    // Damaged records make the run return 1 while the good record is still printed.
    EXPECT_EQ(run({"draws"}), 1);
    EXPECT_EQ(out.str(), "15.08.2026 1 2 3 4 5 1\n");
    // The infinite date must not be turned into any date text.
    EXPECT_EQ(out.str().find("30.12.1899"), std::string::npos);
    // Records are 32 bytes each, so record n covers bytes (n-1)*32 to n*32-1: record 2 is 32..63
    // and record 3 is 64..95.
    EXPECT_NE(err.str().find("record 2 (bytes 32..63) is damaged"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("record 3 (bytes 64..95) is damaged"), std::string::npos) << err.str();
    // The damaged record's bytes appear in hex on the error stream only.
    EXPECT_NE(err.str().find("07 07 08 09 0a"), std::string::npos) << err.str();
    // The check never compares with the damaged record and names the draw it used.
    EXPECT_EQ(run({"check", "19.08.2026", "7 17 27 8 9 1"}), 1);
    // A draw without payouts has its rank, but no amount.
    EXPECT_EQ(out.str(), "0 + n°\trang 9\t-\n1\n");
    EXPECT_NE(err.str().find("no draw on 19.08.2026, checked against the draw of 15.08.2026"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(run({"stats", "frequency"}), 1);
    EXPECT_NE(err.str().find("record 3"), std::string::npos) << err.str();
}

TEST_F(NumoraCliTest, ErrorsNameTheirRealCause) {
    // A check on an empty folder creates nothing.
    EXPECT_EQ(run({"check", "01.01.2020", "1 2 3 4 5 6"}), 1);
    EXPECT_NE(err.str().find("Lesen Sie zuerst"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "Numora.dat"));

    for (const char* row :
         {"1 2 3 4 50 6", "1 2 3 4 1.0 6", "1 2 3 4 inf 6", "1 2 3 4 5 11", "1 2 3 4 5 0x1"}) {
        EXPECT_EQ(run({"check", "01.01.2020", row}), 2) << row;
        EXPECT_NE(err.str().find(row), std::string::npos) << err.str();
    }

    // A directory in the draw file's place is reported as not a file, not as a missing draw file.
    std::filesystem::create_directory(folder / "Numora.dat");
    for (const char* command : {"draws", "stats"}) {
        std::vector<std::string> args{command};
        if (args[0] == "stats")
            args.push_back("frequency");
        EXPECT_EQ(run(args), 1) << command;
        EXPECT_NE(err.str().find("is not a file"), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("Lesen Sie zuerst"), std::string::npos) << err.str();
    }
    // The --folder option comes before the command; a missing folder fails with 1 and is not
    // created.
    EXPECT_EQ(run({"--folder", (folder / "missing").string(), "draws"}), 1);
    EXPECT_NE(err.str().find("program folder"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

namespace {

// Answers every date with one draw, or refuses every connection.
class ScriptedHttp : public quellmar::HttpClient {
public:
    bool refuse = false;
    // A refused connection gets status 0, the reason text and the last field set; otherwise every
    // request gets 200 OK, and only the URL ending in 20081008 carries a body of two CSV lines.
    quellmar::HttpResponse get(const quellmar::HttpRequest& request) override {
        if (refuse)
            return {0, "Connection refused", "", true};
        const bool wednesday = request.url.ends_with("20081008");
        return {200, "OK", wednesday ? "1,2,3,4,5,6,1234567\n7,8,9,10,11,2,7654321\n" : ""};
    }
};

} // namespace

TEST_F(NumoraCliTest, UpdatePrintsOneLinePerRequestAndFailsWhenTheServerIsUnreachable) {
    ScriptedHttp http;
    // Like run, but hands the scripted client to NumoraCli so no real network request is made.
    const auto update = [&](std::vector<std::string> args) {
        out.str("");
        err.str("");
        numora::NumoraCli cli(out, err, folder.path(), &http);
        return cli.run(std::move(args));
    };
    ASSERT_EQ(update({"update", "--server", "http://127.0.0.1:9", "--to", "11.10.2008"}), 0)
        << err.str();
    // One line per requested day, giving date, status and draws added: the two body lines of
    // 08.10.2008 give 2, and the empty bodies of 09.10 and 11.10 give 0.
    EXPECT_EQ(out.str(), "08.10.2008\t200 OK\t2\n09.10.2008\t200 OK\t0\n11.10.2008\t200 OK\t0\n");
    EXPECT_EQ(numora::DrawFile(folder.path()).readAll().size(), 2u);

    http.refuse = true;
    // This update starts at 09.10.2008, stops at its first refused request, prints that request's
    // line and exits with 1.
    EXPECT_EQ(update({"update", "--server", "http://127.0.0.1:9", "--to", "31.10.2008"}), 1);
    EXPECT_EQ(out.str(), "09.10.2008\t0 Connection refused\t0\n");
    EXPECT_NE(err.str().find("cannot reach the draw server http://127.0.0.1:9: Connection refused"),
              std::string::npos)
        << err.str();
}

TEST_F(NumoraCliTest, UpdateRefusesAnUnusableServerAddressBeforeAnyRequest) {
    ScriptedHttp http;
    numora::NumoraCli cli(out, err, folder.path(), &http);
    // The ftp scheme is refused with exit code 2 before the client is asked for anything, and no
    // draw file appears.
    EXPECT_EQ(cli.run({"update", "--server", "ftp://127.0.0.1:9"}), 2);
    EXPECT_NE(err.str().find("\"ftp://127.0.0.1:9\" is unusable"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "Numora.dat"));
}

// The same import as the window's: a zip's CSV members one by one.
TEST_F(NumoraCliTest, ImportReadsZipArchivesAndNamesARefusedMember) {
    const std::filesystem::path archive = folder / "history.zip";
    // One member is a valid history and the other repeats the number 1 on its only data row.
    testsupport::writeZip(archive,
                          {{"loto2017.csv", testsupport::readWhole(history("loto2017.csv"))},
                           {"bad.csv", "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;"
                                       "numero_chance;\n08/10/2008;1;1;3;4;5;6;\n"}});
    // Members are imported one by one: the valid member's 310 draws are kept even though the
    // refused member makes the run return 1.
    EXPECT_EQ(run({"import", archive.string()}), 1);
    EXPECT_NE(out.str().find((archive / "loto2017.csv").string() + ": 310 added, 0 replaced"),
              std::string::npos)
        << out.str();
    // Messages name a member as the archive path joined with the member name.
    EXPECT_NE(err.str().find((archive / "bad.csv").string() + ", line 2"), std::string::npos)
        << err.str();
    EXPECT_EQ(numora::DrawFile(folder.path()).readAll().size(), 310u);
}
