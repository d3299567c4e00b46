#include "numora/app/NumoraCli.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

class NumoraCliTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;

    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        numora::NumoraCli cli(out, err, folder.path());
        return cli.run(std::move(args));
    }
    std::string history(const char* name) const { return std::string(QUELLMAR_FDJ_DIR) + "/" + name; }
};

} // namespace

TEST_F(NumoraCliTest, ImportsListsAndChecksTheRealHistory) {
    ASSERT_EQ(run({"import", history("nouveau_loto.csv"), history("loto2017.csv"), history("loto_201902.csv"),
                   history("loto_201911.csv")}),
              0)
        << err.str();
    EXPECT_NE(out.str().find("nouveau_loto.csv: 1317 added, 0 replaced"), std::string::npos) << out.str();
    ASSERT_EQ(run({"draws", "--from", "06.10.2008", "--to", "08.10.2008"}), 0);
    EXPECT_EQ(out.str(), "06.10.2008 19 24 27 33 41 9\n08.10.2008 22 24 32 41 48 1\n");

    // 19.08.2026: 14 18 21 26 44 + 7; a date after the last draw chooses it.
    ASSERT_EQ(run({"check", "31.12.2026", "44 21 1 2 3 7", "1 2 3 4 5 6", "14 18 21 26 44 7"}), 0) << err.str();
    EXPECT_EQ(out.str(), "2\n0\n5 + n°\n501\n");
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
    EXPECT_EQ(run({"draws"}), 1);
    EXPECT_NE(err.str().find("Lesen Sie zuerst die Daten der Ziehungen ein"), std::string::npos);
    EXPECT_EQ(run({"draws", "--from", "31.02.2020"}), 2);
    EXPECT_NE(err.str().find("31.02.2020"), std::string::npos);
    EXPECT_EQ(run({"check", "01.01.2020", "1 2 3"}), 2);
    EXPECT_EQ(run({"frobnicate"}), 2);
}
