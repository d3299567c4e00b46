/*
 * Checks CommandLine::parse, which turns the program's arguments into a kind, a script path and
 * four preset values (TEXT1, ZAHL1, TEXT2, ZAHL2). The file lookup is passed in, so the tests use
 * a fixed set of files matched regardless of letter case. Each form is tried on the same
 * arguments: /AUTOMAT, /EDIT, START with an existing script, an existing .QKS file first, and
 * otherwise plain presets. The tests then check how presets are applied to existing variables, how
 * a privately handed over TEXT2 replaces the typed one, and which argument positions may hold
 * TEXT2.
 */
#include "klickrun/host/CommandLine.h"

#include <gtest/gtest.h>
#include <set>

namespace klickrun {
namespace {

using Kind = CommandLine::Kind;
using Presets = CommandLine::Presets;

// The program's file lookup, over a fixed set of files that it finds
// ignoring letter case, as the real one does.
std::optional<std::filesystem::path> existing(const std::string& name) {
    // Names are stored in mixed case; the lookup returns the stored spelling, which is how
    // "/S/PORTAL.QKS" resolves to "/s/portal.qks".
    static const std::set<std::string> files = {"/s/portal.qks", "/s/Demo.QKS", "tipp.txt"};
    std::string lower = name;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& file : files) {
        std::string fileLower = file;
        for (char& c : fileLower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Both sides are lower-cased copies, so only the comparison ignores case; the path
        // returned keeps the stored case.
        if (fileLower == lower)
            return std::filesystem::path(file);
    }
    return std::nullopt;
}

// One argument list with the kind, script path and presets that parsing it must give; title names
// the generated test.
struct Case {
    const char* title;
    std::vector<std::string> args;
    Kind kind;
    std::filesystem::path script;
    Presets presets;
};

class CommandLineForms : public testing::TestWithParam<Case> {};

TEST_P(CommandLineForms, GiveTheirKindScriptAndPresets) {
    const Case& c = GetParam();
    // With ',' as separator "12,5" reads as 12.5, while "12.5" cannot be read and gives 0.
    const CommandLine parsed = CommandLine::parse(c.args, existing, ',');
    EXPECT_EQ(parsed.kind, c.kind);
    EXPECT_EQ(parsed.script, c.script);
    EXPECT_EQ(parsed.presets, c.presets);
}

// The START and .QKS forms read values in the order ZAHL1 TEXT1 ZAHL2 TEXT2, and the presets form
// in the order TEXT1 ZAHL1 TEXT2 ZAHL2. So a START whose file is missing falls back to presets:
// TEXT1 is "START" and ZAHL1 is 0 from the unreadable path.
INSTANTIATE_TEST_SUITE_P(
    AllForms, CommandLineForms,
    testing::Values(
        Case{"none", {}, Kind::Nothing, {}, {}},
        Case{"automat ignores the rest", {"/AUTOMAT", "/s/portal.qks", "x"}, Kind::Automat, {}, {}},
        Case{"automat in lower case is a preset",
             {"/automat"},
             Kind::Presets,
             {},
             {"/automat", {}, {}, {}}},
        Case{"edit loads even a .QKS file without running it",
             {"/EDIT", "/s/Demo.QKS", "4"},
             Kind::Edit,
             "/s/Demo.QKS",
             {}},
        Case{"edit: the file is resolved by the program",
             {"/EDIT", "/S/PORTAL.QKS"},
             Kind::Edit,
             "/s/portal.qks",
             {}},
        Case{"edit: a missing file is kept as given, so loading it names it",
             {"/EDIT", "/s/none.qks"},
             Kind::Edit,
             "/s/none.qks",
             {}},
        Case{"edit alone does nothing", {"/EDIT"}, Kind::Nothing, {}, {}},
        Case{"start with all values, in the order Z1 T1 Z2 T2",
             {"START", "/s/portal.qks", "12,5", "user", "3", "secret"},
             Kind::Script,
             "/s/portal.qks",
             {"user", 12.5, "secret", 3}},
        Case{"start with some values",
             {"START", "/s/portal.qks", "7"},
             Kind::Script,
             "/s/portal.qks",
             {{}, 7, {}, {}}},
        Case{"start: a number that cannot be read gives 0",
             {"START", "/s/portal.qks", "12.5", "u", "zwei"},
             Kind::Script,
             "/s/portal.qks",
             {"u", 0, {}, 0}},
        Case{"start: the file is resolved by the program",
             {"START", "/S/PORTAL.QKS"},
             Kind::Script,
             "/s/portal.qks",
             {}},
        Case{"start: values beyond the sixth are ignored",
             {"START", "/s/portal.qks", "1", "a", "2", "b", "extra"},
             Kind::Script,
             "/s/portal.qks",
             {"a", 1, "b", 2}},
        Case{"start with a missing file presets START and its name",
             {"START", "/s/missing.qks"},
             Kind::Presets,
             {},
             {"START", 0, {}, {}}},
        Case{"start alone", {"START"}, Kind::Presets, {}, {"START", {}, {}, {}}},
        Case{"start in lower case is no start",
             {"start", "/s/portal.qks"},
             Kind::Presets,
             {},
             {"start", 0, {}, {}}},
        Case{"an existing .QKS file as first parameter",
             {"/s/Demo.QKS", "4", "t"},
             Kind::Script,
             "/s/Demo.QKS",
             {"t", 4, {}, {}}},
        Case{"the .QKS test is case-sensitive",
             {"/s/portal.qks"},
             Kind::Presets,
             {},
             {"/s/portal.qks", {}, {}, {}}},
        Case{"an existing file without .QKS is no script",
             {"tipp.txt", "1"},
             Kind::Presets,
             {},
             {"tipp.txt", 1, {}, {}}},
        Case{"a missing .QKS file presets",
             {"/s/none.QKS"},
             Kind::Presets,
             {},
             {"/s/none.QKS", {}, {}, {}}},
        Case{"presets in the order T1 Z1 T2 Z2",
             {"a", "1,5", "b", "x", "ignored"},
             Kind::Presets,
             {},
             {"a", 1.5, "b", 0}}),
    [](const testing::TestParamInfo<Case>& info) {
        // Test names may hold only letters, digits and underscores, so every other character of
        // the title becomes '_'.
        std::string name = info.param.title;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(CommandLine, ReadsNumbersWithTheGivenDecimalSeparator) {
    const auto withDot = CommandLine::parse({"a", "12.5"}, existing, '.');
    // With '.' as separator "12.5" reads as 12.5; with ',' the same text cannot be read and gives
    // 0.
    EXPECT_EQ(withDot.presets.ZAHL1, 12.5);
    const auto withComma = CommandLine::parse({"a", "12.5"}, existing, ',');
    EXPECT_EQ(withComma.presets.ZAHL1, 0);
}

TEST(CommandLine, PresetsChangeOnlyTheVariablesGiven) {
    // The initializer sets TEXT1, TEXT2, ZAHL1 and ZAHL2 in that order, as the checks below show.
    ScriptVariables variables{"old1", "old2", 1, 2};
    // Only ZAHL1 is given, so the other three keep their old values.
    CommandLine::parse({"START", "/s/portal.qks", "9"}, existing, ',').presets.applyTo(variables);
    EXPECT_EQ(variables.TEXT1, "old1");
    EXPECT_EQ(variables.ZAHL1, 9);
    EXPECT_EQ(variables.TEXT2, "old2");
    EXPECT_EQ(variables.ZAHL2, 2);

    // An empty argument in ZAHL1's place still counts as given: it sets ZAHL1 to 0 rather than
    // keeping 9.
    CommandLine::parse({"x", "", "y", "3"}, existing, ',').presets.applyTo(variables);
    EXPECT_EQ(variables.TEXT1, "x");
    EXPECT_EQ(variables.ZAHL1, 0);
    EXPECT_EQ(variables.TEXT2, "y");
    EXPECT_EQ(variables.ZAHL2, 3);
}

TEST(CommandLine, APrivatelyHandedOverPasswordIsTEXT2OfAScriptStartOnly) {
    const std::string password = "ab \"c\" Grüße";
    auto numoraStart = CommandLine::parse({"START", "/s/portal.qks", "1", "anna", "2"}, existing, ',');
    // TEXT2's position is absent here, but the private text still becomes TEXT2 of the START form.
    numoraStart.takePrivateText2(password);
    EXPECT_EQ(numoraStart.presets.TEXT2, password);
    EXPECT_EQ(numoraStart.presets.TEXT1, "anna");

    auto plainForm =
        CommandLine::parse({"START", "/s/portal.qks", "1", "anna", "2", "typed"}, existing, ',');
    // No private text leaves the typed TEXT2; a private one given later replaces it.
    plainForm.takePrivateText2(std::nullopt);
    EXPECT_EQ(plainForm.presets.TEXT2, "typed");
    plainForm.takePrivateText2(password);
    EXPECT_EQ(plainForm.presets.TEXT2, password);

    auto presetsOnly = CommandLine::parse({"a", "1", "b"}, existing, ',');
    // The presets form never takes the private text, so the typed "b" stays.
    presetsOnly.takePrivateText2(password);
    EXPECT_EQ(presetsOnly.presets.TEXT2, "b");

    // One line end of a password file is no part of the password, as in --text2-file.
    for (const auto& [file, taken] : std::vector<std::pair<std::string, std::string>>{
             {"pw\n", "pw"}, {"pw\r\n", "pw"}, {"pw\n\n", "pw\n"}, {"p w ", "p w "}}) {
        // A single trailing "\n" or "\r\n" is removed, so "pw\n\n" keeps one line end, and
        // trailing spaces stay.
        numoraStart.takePrivateText2(file);
        EXPECT_EQ(numoraStart.presets.TEXT2, taken);
    }
}

// Which form applies depends on files; every position where any form reads
// TEXT2 is wiped, and nothing of /AUTOMAT or /EDIT.
TEST(CommandLine, EveryPositionThatMayHoldTEXT2IsNamedForWiping) {
    // Each position is an index into args where one of the forms would read TEXT2, for example 5
    // for START and 2 for the presets reading. An index appears only if args reach it, so {"anna"}
    // gives none; /AUTOMAT and /EDIT read no TEXT2.
    const struct {
        std::vector<std::string> args;
        std::vector<std::size_t> positions;
    } cases[] = {
        {{"START", "s.qks", "5", "anna", "7", "pw"}, {2, 4, 5}},
        {{"PORTAL.QKS", "5", "anna", "7", "pw"}, {2, 4}},
        {{"anna", "5", "pw"}, {2}},
        {{"anna"}, {}},
        {{"/AUTOMAT", "a", "b", "c"}, {}},
        {{"/EDIT", "s.qks", "x", "y"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::possibleText2Positions(c.args), c.positions)
            << ::testing::PrintToString(c.args);
}

} // namespace
} // namespace klickrun
