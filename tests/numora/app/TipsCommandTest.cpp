/*
 * Runs the tips command against a temporary folder whose draw file holds the imported operator
 * history, with a fake registry for stored settings and a clock the test fixes. The fixture's
 * helper builds a fresh command for each call and returns its exit code and printed text. The
 * tests check the slip's layout, that a seed makes the slip independent of the clock, that --set
 * beats stored values, and that malformed arguments throw.
 */
#include "numora/app/TipsCommand.h"

#include "numora/draws/DrawFile.h"
#include "support/FakeRegistryStore.h"
#include "support/OperatorHistory.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

class TipsCommandTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    testsupport::FakeRegistryStore settings;

    void SetUp() override {
        const numora::DrawFile drawFile(folder.path());
        testsupport::importOperatorHistory(drawFile);
    }
    // The command reads the time through the lambda, so passing clock pins it; the seed test below
    // needs clocks 1 and 99999 to give different unseeded slips.
    std::pair<int, std::string> tips(std::vector<std::string> args, std::uint32_t clock = 1) {
        std::ostringstream out;
        numora::TipsCommand command(out, folder.path(), &settings, [clock] { return clock; });
        const int code = command.run(std::move(args));
        return {code, out.str()};
    }
};

} // namespace

TEST_F(TipsCommandTest, PrintsTwelveRowsTheAttemptsAndTheStatus) {
    // With UpDown8=3, rows 1 to 3 hold six numbers each and rows 4 to 12 are empty, followed by
    // the attempts count and the status line.
    const auto [code, out] = tips({"--seed", "4711", "--end", "19.08.2026", "--set", "UpDown8=3"});
    EXPECT_EQ(code, 0);
    const std::regex expected(
        "1: (\\d+ ){5}\\d+\n2: (\\d+ ){5}\\d+\n3: (\\d+ ){5}\\d+\n4:\n5:\n6:\n7:\n8:\n9:\n10:\n"
        "11:\n12:\nattempts: \\d+\nTipps wurden neu berechnet\n");
    EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

TEST_F(TipsCommandTest, TheSameSeedGivesTheSameSlipWhateverTheClock) {
    const std::vector<std::string> args = {"--seed",     "-12",   "--end",
                                           "19.08.2026", "--set", "RadioButton1=1"};
    const auto first = tips(args, 1);
    EXPECT_EQ(tips(args, 99999).second, first.second);
    const std::vector<std::string> unseeded = {"--end", "19.08.2026", "--set", "RadioButton1=1"};
    EXPECT_NE(tips(unseeded, 1).second, tips(unseeded, 99999).second);
}

TEST_F(TipsCommandTest, StoredSettingsHoldUnlessSetOverridesThem) {
    settings.setValues("\\SOFTWARE\\Quellmar\\Numora", {{"UpDown8", std::uint32_t{1}}});
    const auto stored = tips({"--seed", "5", "--end", "19.08.2026"});
    EXPECT_NE(stored.second.find("1: "), std::string::npos);
    // A bare "2:" line means row 2 is empty, so the stored UpDown8 of 1 filled only row 1.
    EXPECT_NE(stored.second.find("\n2:\n"), std::string::npos) << stored.second;
    const auto overridden = tips({"--seed", "5", "--end", "19.08.2026", "--set", "UpDown8=2"});
    EXPECT_EQ(overridden.second.find("\n2:\n"), std::string::npos) << overridden.second;
}

TEST_F(TipsCommandTest, BadArgumentsAreRefused) {
    // Each bad input throws std::invalid_argument: a non-numeric seed, an impossible date, a
    // setting value out of range, and an unknown positional argument.
    EXPECT_THROW(tips({"--seed", "abc"}), std::invalid_argument);
    EXPECT_THROW(tips({"--end", "32.13.2026"}), std::invalid_argument);
    EXPECT_THROW(tips({"--set", "UpDown8=99"}), std::invalid_argument);
    EXPECT_THROW(tips({"extra"}), std::invalid_argument);
}
