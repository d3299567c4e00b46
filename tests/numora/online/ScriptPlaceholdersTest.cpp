/*
 * Checks ScriptPlaceholders. fill replaces bracketed names in a template with the numbers and
 * chance of slip rows and with fixed texts, replacements lists the pairs in the order they are
 * applied, and replaceAll makes one pass over the text. The parameter cases all run fill on the
 * same five-row slip.
 */
#include "numora/online/ScriptPlaceholders.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

// A slip of five rows: row r holds r, r+10, r+20, r+30, r+40 and chance r.
TTippSchein fiveRows() {
    TTippSchein slip;
    for (int r = 0; r < 5; ++r) {
        for (int k = 0; k < 5; ++k)
            slip.setCellRaw(r, k, std::to_string(r + 1 + 10 * k));
        slip.setCellRaw(r, TTippSchein::kChanceCell, std::to_string(r + 1));
    }
    return slip;
}

struct Case {
    const char* title;
    const char* templateText;
    const char* filled;
};

class Placeholders : public testing::TestWithParam<Case> {};

TEST_P(Placeholders, AreReplacedWithExactCase) {
    EXPECT_EQ(ScriptPlaceholders::fill(GetParam().templateText, fiveRows()), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Template, Placeholders,
    testing::Values(
        Case{"NumbersAndChanceOfARow", "[Z1_2],[Z2_2],[Z3_2],[Z4_2],[Z5_2] [CHANCE2]",
             "2,12,22,32,42 2"},
        Case{"APlaceholderTwice", "a[Z1_1]b[Z1_1]c", "a1b1c"},
        Case{"LowerCaseStays", "[z1_1] [chance1] [Z1_1]", "[z1_1] [chance1] 1"},
        Case{"RowsBeyondTheSlipAreEmpty", "<[Z1_6]|[Z5_12]|[CHANCE6]|[CHANCE12]>", "<|||>"},
        Case{"TwoDigitRowsAreNotTakenForRowOne", "[Z1_1][Z1_10][Z1_11][Z1_12][CHANCE1][CHANCE10]",
             "11"},
        Case{"DrawDays", "[MI]/[SA]/[MISA]/[MI]", "NEIN/NEIN/NEIN/NEIN"},
        Case{"MeldungFertig", "MSG:[MELDUNGFERTIG]",
             "MSG:Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!"},
        Case{"IncompletePlaceholdersStay", "[Z1_1 [Z6_1] [Z1_13] [CHANCE13] [MI",
             "[Z1_1 [Z6_1] [Z1_13] [CHANCE13] [MI"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.title; });

TEST(ScriptPlaceholders, ApplyInTheEstablishedOrder) {
    const auto replacements = ScriptPlaceholders::replacements(TTippSchein{});
    std::vector<std::string> names;
    for (const auto& [placeholder, text] : replacements)
        names.push_back(placeholder);
    // Twelve rows of five numbers and a chance, then five fixed texts, 77 in all.
    ASSERT_EQ(names.size(), 12u * 6u + 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 7),
              (std::vector<std::string>{"[Z1_1]", "[Z2_1]", "[Z3_1]", "[Z4_1]", "[Z5_1]",
                                        "[CHANCE1]", "[Z1_2]"}));
    // [MI] appears twice, before and after [SA].
    EXPECT_EQ(std::vector<std::string>(names.end() - 6, names.end()),
              (std::vector<std::string>{"[CHANCE12]", "[MELDUNGFERTIG]", "[MI]", "[SA]", "[MI]",
                                        "[MISA]"}));
}

TEST(ScriptPlaceholders, ReplaceAllNeverRescansWhatItPutIn) {
    std::string text = "aXa";
    // The scan goes on after the inserted text, so each a becomes aa exactly once.
    ScriptPlaceholders::replaceAll(text, "a", "aa");
    EXPECT_EQ(text, "aaXaa");
}

} // namespace
} // namespace numora
