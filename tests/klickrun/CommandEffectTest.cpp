/*
 * Runs single script lines through the engine fixture for one tick each and compares the lines
 * that are left and the host's log. The table also shows the engine's own rules: line ends,
 * placeholders, number formats, key codes and branches. Further tests check switches, the timer
 * tempo, frames, window-size placeholders and the caption.
 */
#include "EngineFixture.h"

namespace klickrun::testing {
namespace {

// One command line (plus the lines behind it), its tick, and what it leaves.
struct Effect {
    const char* name;
    Lines lines;
    Lines remaining;
    Lines logEntries;
    // Defaults to TEXT1 "abc", TEXT2 empty, ZAHL1 5 and ZAHL2 2, as the expected log lines show
    // (for example [ZAHL1]+1 publishes 6).
    ScriptVariables before = {"abc", "", 5, 2};

    friend void PrintTo(const Effect& effect, std::ostream* out) { *out << effect.name; }
};

class CommandEffect : public EngineFixture, public ::testing::WithParamInterface<Effect> {};

TEST_P(CommandEffect, OneTick) {
    const Effect& effect = GetParam();
    start(effect.lines);
    engine.variables() = effect.before;
    // Exactly one tick, so each case shows the effect of the first line alone.
    tick();
    EXPECT_EQ(remaining(), effect.remaining);
    for (const std::string& entry : effect.logEntries)
        EXPECT_TRUE(logged(entry)) << "missing \"" << entry << "\"";
}

class CommandTest : public EngineFixture {};

// Examples: WARTEZEIT:3 is rewritten as WARTEZEIT:2 and stays, while WARTEZEIT:1 is removed.
// SCROLLH:11 scrolls 10. In SETZAHL a dot is dropped (3.5 gives 35) but a comma stays. With ZAHL1
// 5 and ZAHL2 2, BEDINGUNG:> keeps A and drops B, and <= does the opposite. An unknown or empty
// line is never consumed. EINFUEGEN wraps only the capital letter in key 16.
const Effect kEffects[] = {
    {"WartezeitCountsDown", {"WARTEZEIT:3", "X"}, {"WARTEZEIT:2", "X"}, {}},
    {"WartezeitOneEndsAtOnce", {"WARTEZEIT:1", "X"}, {"X"}, {}},
    {"WartezeitMostNegativeEndsAtOnce", {"WARTEZEIT:-2147483648", "X"}, {"X"}, {}},
    {"WholeSwitchWithBlanks", {"  KEINABBRUCH  ", "X"}, {"X"}, {}},
    {"WholeSwitchWithAnotherWordStays", {"KEINABBRUCH jetzt", "X"}, {"KEINABBRUCH jetzt", "X"}, {}},
    {"ScrollByOneLess", {"SCROLLH:11", "SCROLLV:1"}, {"SCROLLV:1"}, {"scroll 10,0"}},
    // One less than the smallest distance is no integer: the distance stays the smallest.
    {"ScrollVMostNegative", {"SCROLLV:-2147483648", "X"}, {"X"}, {"scroll 0,-2147483648"}},
    {"ScrollHMostNegative", {"SCROLLH:-2147483648", "X"}, {"X"}, {"scroll -2147483648,0"}},
    {"MeldungSubstitutesTheFirstPlaceholder",
     {"MELDUNG:[TEXT1] gefunden [TEXT1]"},
     {},
     {"window abc gefunden [TEXT1]"}},
    {"EmptyMeldungShowsNothing", {"MELDUNG:", "X"}, {"X"}, {}},
    {"ErrorDiscardsEverything", {"ERROR: Ende", "X", "Y"}, {}, {"message  Ende"}},
    {"SetZahlDotIsAThousandsSeparator",
     {"SETZAHL1=3.5"},
     {},
     {"publish ZAHL1=35", "label Z1:35  Z2:2"}},
    {"SetZahlWithComma", {"SETZAHL1=1.234,5"}, {}, {"publish ZAHL1=1234,5"}},
    {"SetZahlCalculates", {"SETZAHL2=12+3"}, {}, {"publish ZAHL2=15"}},
    {"SetZahlWithPlaceholder", {"SETZAHL1=[ZAHL1]+1"}, {}, {"publish ZAHL1=6"}},
    {"SetTextEmpty", {"SETTEXT1="}, {}, {"publish TEXT1=", "label T1:  T2:  Z1:5  Z2:2"}},
    {"SetTextFirstPlaceholderOnly",
     {"SETTEXT2=<[TEXT1]|[TEXT1]>"},
     {},
     {"publish TEXT2=<abc|[TEXT1]>"}},
    {"SetTextKeepsBlanksBehindTheKeyword", {"SETTEXT1= x"}, {}, {"publish TEXT1= x"}},
    {"BedingungTrueRunsTheFirstBranch", {"BEDINGUNG:>", "A", "B", "C"}, {"A", "C"}, {}},
    {"BedingungFalseRunsTheSecondBranch", {"BEDINGUNG:<=", "A", "B", "C"}, {"B", "C"}, {}},
    {"BedingungUnknownOperatorIsFalse", {"BEDINGUNG:=>", "A", "B"}, {"B"}, {}},
    {"BedingungUnequal", {"BEDINGUNG: != ", "A", "B"}, {"A"}, {}},
    {"BedingungAtTheEndOfTheScript", {"BEDINGUNG:>", "A"}, {"A"}, {}},
    {"BedingungTextByCharacterCodes",
     {"BEDINGUNGTEXT:>", "A", "B"},
     {"A"},
     {},
     {"abc", "ABC", 0, 0}},
    {"BedingungTextEqualIsCaseSensitive",
     {"BEDINGUNGTEXT:=", "A", "B"},
     {"B"},
     {},
     {"abc", "ABC", 0, 0}},
    {"AddressNavigatesWithAmpersands",
     {"   https://example.org/?a=1&amp;b=2&amp;c", "X"},
     {"X"},
     {"navigate https://example.org/?a=1&b=2&c"}},
    {"AddressTooFarRightIsNoAddress",
     {"abcdefhttp://example.org"},
     {"abcdefhttp://example.org"},
     {}},
    {"ExecFunc", {"EXECFUNC:alert(1),javascript"}, {}, {"execute alert(1) (javascript)"}},
    {"FormPassesItsFields", {"FORM:0,user,[TEXT1]"}, {}, {"form 0,user,abc"}},
    {"IndexPassesItsFields", {"INDEX:INDEX,12,CLICK"}, {}, {"index 12,CLICK"}},
    {"InputBoxCancelledGivesTheDefault",
     {"INPUTBOX_T2:x,Wer?,Max"},
     {},
     {"input Eingabe: Wer? -> Max", "publish TEXT2=Max"}},
    {"InputBoxNumber", {"INPUTBOX_Z2:x,Wie viel?,2,5"}, {}, {"publish ZAHL2=2,5"}},
    {"EingabePress", {"EINGABE:256,65,0"}, {}, {"key down 65"}},
    {"EingabeReleaseOfACharacter", {"EINGABE:257,a,0"}, {}, {"key up 65"}},
    // A character without a key in the layout types nothing and is no error.
    {"EingabeCharacterWithoutAKeyIsDone", {"EINGABE:256,ü,0", "X"}, {"X"}, {}},
    {"EinfuegenTypesWithShift",
     {"EINFUEGEN:Ab"},
     {},
     {"key down 16", "key down 65", "key up 65", "key up 16", "key down 66", "key up 66"}},
    {"QuitClosesTheProgram", {"QUIT", "X"}, {"X"}, {"quit"}},
    {"UnknownLineStays", {"Hallo Welt"}, {"Hallo Welt"}, {}},
    {"EmptyLineStays", {"", "X"}, {"", "X"}, {}},
};

// Each test case is named after its entry's `name`.
INSTANTIATE_TEST_SUITE_P(Commands, CommandEffect, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandTest, SwitchesChangeTheRunsStates) {
    start({"KEINABBRUCH", "READYOFF", "INFRONTOFF", "TESTON", "ENTWURFON", "POPUPON",
           "RIGHTBUTTONON", "MEMOOFF", "MEMO2ON", "PRAESENTATIONON", "TIMERTEMPO:50", "FRAME:main",
           "SETSCRIPTW=300"});
    // Thirteen ticks for thirteen lines, one line per tick, so the script ends empty.
    for (int i = 0; i < 13; ++i)
        tick();
    const Switches& s = engine.switches();
    EXPECT_FALSE(s.Mausabbruch);
    EXPECT_FALSE(s.WarteAufSeite);
    EXPECT_FALSE(s.Vordergrund);
    EXPECT_TRUE(s.Testmodus);
    EXPECT_TRUE(s.Entwurfsmodus);
    EXPECT_TRUE(s.PopupSperre);
    EXPECT_TRUE(s.Linkshaender);
    EXPECT_FALSE(host.editorVisible);
    EXPECT_TRUE(host.sourceViewShown);
    EXPECT_TRUE(host.bottomBarCollapsed);
    EXPECT_EQ(host.elementWidth, 5);
    EXPECT_EQ(host.scriptWidth, 300);
    EXPECT_EQ(engine.state().Taktzeit, 50);
    EXPECT_EQ(engine.state().AktuellerFrame, "main");
    EXPECT_TRUE(remaining().empty());
}

TEST_F(CommandTest, TimerTempoTakesEffectFromTheNextTick) {
    start({"TIMERTEMPO:50", "WARTEZEIT:1", "TIMERTEMPO:abc", "WARTEZEIT:1", "TIMERTEMPO:-5", "X"});
    tick();
    // The tempo set on the first tick still runs at 100 ms; the 50 applies only on the next tick.
    EXPECT_EQ(engine.timer().intervalMs, 100);
    tick();
    EXPECT_EQ(engine.timer().intervalMs, 50);
    tick();
    tick();
    // A value that is not a number brings the interval back to 100.
    EXPECT_EQ(engine.timer().intervalMs, 100);
    engine.state().Taktzeit = 70;
    tick();
    // A negative tempo sets Taktzeit to 100, overriding the 70 written directly.
    EXPECT_EQ(engine.state().Taktzeit, 100);
}

TEST_F(CommandTest, FrameWithoutNameKeepsTheFrame) {
    start({"FRAME:oben", "FRAME:", "INDEX:INDEX,3,SETFOCUS"});
    runToEnd();
    // The empty FRAME: keeps "oben", which then prefixes the INDEX address.
    EXPECT_TRUE(logged("index oben:3,SETFOCUS"));
}

TEST_F(CommandTest, PlaceholdersForTheWindowSizes) {
    start({"SETTEXT1=[BrowserWidth]x[BrowserHeight] [ScriptWidth]/[ElementWidth] [zahl1]"});
    tick();
    // Placeholder names match case-sensitively, so [zahl1] stays as written.
    EXPECT_EQ(engine.variables().TEXT1, "800x600 185/124 [zahl1]");
}

TEST_F(CommandTest, SetTextShowsTheScriptNameAsCaption) {
    // Started from a file, SETTEXT shows that file's name as the caption.
    ScriptFile::write(folder / "Abruf.qks", {"SETTEXT1=neu"});
    engine.startFromExecute(folder / "Abruf.qks");
    tick();
    EXPECT_EQ(host.captionText, "Abruf.qks");
}

} // namespace
} // namespace klickrun::testing
