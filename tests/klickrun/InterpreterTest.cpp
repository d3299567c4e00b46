/*
 * Exercises the script interpreter on the fixture's dry-run host, where each tick moves the host's
 * clock by exactly the interval the interpreter asked for, so every time checked here is exact. A
 * run starts from the command line, the scheduler, an execute call or a test run. Each tick then
 * runs the first script line, waits, leaves the line in place, or stops or ends the run. The
 * outcome is read back from the TickResult, the remaining lines, the variables and the host's log,
 * status and caption. Separate tests cover how message texts are cut and how the line list reports
 * its changes.
 */
#include "EngineFixture.h"
#include "klickrun/script/ScriptText.h"

#include <fstream>

namespace klickrun::testing {
namespace {

using std::chrono::milliseconds;

class InterpreterTest : public EngineFixture {};

TEST_F(InterpreterTest, EmptyScriptEndsAtItsFirstTick) {
    start({});
    EXPECT_TRUE(host.runActive);
    // The run begins active with the fixed first-tick interval; an empty script has nothing to
    // run, so that first tick already ends it and leaves the caption empty.
    EXPECT_EQ(engine.timer().intervalMs, Interpreter::kFirstTickMs);
    EXPECT_EQ(tick(), TickResult::Ended);
    EXPECT_FALSE(host.runActive);
    EXPECT_FALSE(engine.timer().enabled);
    EXPECT_EQ(host.captionText, "");
}

TEST_F(InterpreterTest, CaptionAtTheEndIsTheDomainOfTheLastPage) {
    start({"EXECFUNC:x(),javascript"});
    tick();
    tick();
    EXPECT_EQ(host.captionText, "localhost");
}

TEST_F(InterpreterTest, MovingTheMouseAbortsTheRun) {
    start({"WARTEZEIT:10", "SETTEXT1=nie"});
    tick();
    // Moving the cursor between ticks makes the next tick abort: all lines left are dropped and
    // the run is no longer active.
    host.cursor = {3, 4};
    EXPECT_EQ(tick(), TickResult::Aborted);
    EXPECT_TRUE(remaining().empty());
    EXPECT_EQ(host.statusText, "Abbruch durch Benutzer");
    EXPECT_FALSE(host.runActive);
}

TEST_F(InterpreterTest, KeinAbbruchLetsTheUserMoveTheMouse) {
    start({"KEINABBRUCH", "WARTEZEIT:2", "SETTEXT1=fertig"});
    tick();
    // After KEINABBRUCH the same cursor move is ignored and the run reaches its last line.
    host.cursor = {3, 4};
    runToEnd();
    EXPECT_EQ(engine.variables().TEXT1, "fertig");
}

TEST_F(InterpreterTest, CommandLineStartTakesTheCursorAtTheFirstTick) {
    start({"SETTEXT1=fertig"});
    host.cursor = {50, 50}; // moved between the start and the first tick
    // A command-line start takes the mouse anchor only at its first tick, so the earlier move does
    // not count.
    runToEnd();
    EXPECT_EQ(engine.variables().TEXT1, "fertig");
}

TEST_F(InterpreterTest, ExecuteStartAnchorsTheCursorAtOnce) {
    ScriptFile::write(folder / "a.qks", {"SETTEXT1=nie"});
    engine.startFromExecute(folder / "a.qks");
    // startFromExecute takes the anchor at once, so the same move before the first tick aborts.
    host.cursor = {50, 50};
    EXPECT_EQ(tick(), TickResult::Aborted);
}

TEST_F(InterpreterTest, ClickLineWithNegativeXClicksNothingButCountsAsAClick) {
    start({"0;-10;-10", "5;1;1"});
    tick(); // t = 1 s
    EXPECT_TRUE(std::none_of(host.log.begin(), host.log.end(),
                             [](const std::string& e) { return e.rfind("click", 0) == 0; }));
    // Nothing is clicked for a negative x, yet the line's tick time is stored as LetzterKlick and
    // the line is consumed.
    EXPECT_EQ(engine.state().LetzterKlick, milliseconds(1000));
    EXPECT_EQ(remaining(), Lines{"5;1;1"});
}

TEST_F(InterpreterTest, ClickDelaysCountFromThePreviousClick) {
    start({"2;10;10", "3;20;20"});
    std::vector<milliseconds> clickTimes;
    // Bounded at 100 ticks so a script that never empties cannot hang the test.
    for (int i = 0; i < 100 && !remaining().empty(); ++i) {
        const std::size_t before = host.log.size();
        tick();
        if (host.log.size() > before && host.log.back().rfind("click", 0) == 0)
            clickTimes.push_back(host.now());
    }
    ASSERT_EQ(clickTimes.size(), 2u);
    // Each delay counts from the previous click, not from when its line became first: the first
    // click comes at 2 s, and the second comes 3 s after it, at 5 s.
    EXPECT_EQ(clickTimes[0], milliseconds(2000));
    EXPECT_EQ(clickTimes[1], milliseconds(5000));
    EXPECT_EQ(host.log.back(), "click 20,20");
}

TEST_F(InterpreterTest, ClickDelayUsesTheDecimalSeparator) {
    start({"1,5;7;8"});
    EXPECT_EQ(tick(), TickResult::Waiting);
    // The 5 s bound only ends the loop if the click never comes.
    while (!logged("click 7,8") && host.now() < milliseconds(5000))
        tick();
    // With the decimal comma, "1,5" means 1.5 s, so the click falls at 1500 ms.
    EXPECT_EQ(host.now(), milliseconds(1500));
}

TEST_F(InterpreterTest, ClickLineWhoseDelayIsNoNumberStaysFirst) {
    start({"abc;10;10", "SETTEXT1=nie"});
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(tick(), TickResult::NotConsumed);
    EXPECT_EQ(remaining().front(), "abc;10;10");
    EXPECT_TRUE(engine.timer().enabled);
    EXPECT_TRUE(host.runActive);
}

TEST_F(InterpreterTest, ClickCoordinatesAreCalculatedWithTheCurrentNumbers) {
    // The coordinates are expressions over the current variables: 40+2 gives x 42 and 7*3 gives y
    // 21, and the fourth field has no effect on the click.
    start({"SETZAHL1=40", "SETZAHL2=7", "0;[ZAHL1]+2;[ZAHL2]*3;Kommentar"});
    runToEnd();
    EXPECT_TRUE(logged("click 42,21"));
    EXPECT_EQ(engine.state().Mausanker, (ScreenPoint{42, 21}));
}

TEST_F(InterpreterTest, LinkshaenderClicksWithTheRightButton) {
    start({"RIGHTBUTTONON", "0;1;2"});
    runToEnd();
    EXPECT_TRUE(logged("right click 1,2"));
}

TEST_F(InterpreterTest, ConversionErrorStopsTheRunWithTheLineFirst) {
    start({"WARTEZEIT:bald", "SETTEXT1=nie"});
    EXPECT_EQ(tick(), TickResult::Stopped);
    EXPECT_FALSE(engine.timer().enabled);
    // Stopped differs from Ended: the timer is off but the run stays active, with the failing line
    // kept first and the reason logged.
    EXPECT_TRUE(host.runActive);
    EXPECT_EQ(remaining().front(), "WARTEZEIT:bald");
    EXPECT_TRUE(logged("error 'bald' is not a valid integer value."));
}

TEST_F(InterpreterTest, FailedControlSetzenStopsTheRun) {
    host.missingForms = {"9"};
    start({"FORM:9,user,abc", "SETTEXT1=nie"});
    EXPECT_EQ(tick(), TickResult::Stopped);
    EXPECT_EQ(remaining().front(), "FORM:9,user,abc");
    EXPECT_TRUE(logged("message Kann Formular 9 nicht finden"));
    // The failure is both shown as a message and logged as an error with the same text.
    EXPECT_TRUE(logged("error Kann Formular 9 nicht finden"));
}

TEST_F(InterpreterTest, SetZahlWithAnUnreadableExpressionStops) {
    start({"SETZAHL1=7/0"});
    EXPECT_EQ(tick(), TickResult::Stopped);
    // The expression is rejected, so ZAHL1 keeps its former 0.
    EXPECT_EQ(engine.variables().ZAHL1, 0);
}

TEST_F(InterpreterTest, AddressPausesUntilThePageIsComplete) {
    start({"https://example.org", "SETTEXT1=danach"});
    // An address line navigates and turns the timer off, and only onDocumentComplete turns it on
    // again.
    EXPECT_EQ(tick(), TickResult::WaitingForPage);
    EXPECT_FALSE(engine.timer().enabled);
    engine.onDocumentComplete();
    EXPECT_TRUE(engine.timer().enabled);
    tick();
    EXPECT_EQ(engine.variables().TEXT1, "danach");
}

TEST_F(InterpreterTest, ReadyOffGoesOnDuringLoading) {
    start({"READYOFF", "https://example.org", "SETTEXT1=danach"});
    tick();
    // After READYOFF the address tick returns Executed and the timer stays on, so the next line
    // runs without waiting for the page.
    EXPECT_EQ(tick(), TickResult::Executed);
    EXPECT_TRUE(engine.timer().enabled);
    tick();
    EXPECT_EQ(engine.variables().TEXT1, "danach");
}

TEST_F(InterpreterTest, BrowserEventsOnlyMoveAnActiveRun) {
    // The lines are placed in the editor without starting a run, so none of the three browser
    // events may turn the timer on.
    engine.Scriptzeilen().replace({"SETTEXT1=aus dem Editor"});
    engine.switches().WarteAufSeite = false;
    engine.onBeforeNavigate();
    engine.onDocumentComplete();
    engine.onNavigateError();
    EXPECT_FALSE(engine.timer().enabled);
}

TEST_F(InterpreterTest, WithoutADocumentOnlyClickLinesMakeProgress) {
    host.documentLoaded = false;
    ScriptFile::write(folder / "weiter.qks", {"SETTEXT1=weiter"});
    start({"0;1;1", "FORM:0,a,b", "SETTEXT1=nie"});
    // A click line needs no page, so it runs although no document is loaded.
    EXPECT_EQ(tick(), TickResult::Executed);
    EXPECT_TRUE(logged("click 1,1"));
    // FORM needs a document: the line stays first under the status asking for a page, and it runs
    // once the host reports one.
    EXPECT_EQ(tick(), TickResult::NotConsumed);
    EXPECT_EQ(host.statusText, "Laden Sie zuerst ein Seite oder verwenden Sie ein anderes Script");
    EXPECT_EQ(remaining().front(), "FORM:0,a,b");
    host.documentLoaded = true;
    EXPECT_EQ(tick(), TickResult::Executed);
}

TEST_F(InterpreterTest, ScriptFileLineChainsAndKeepsTheVariables) {
    ScriptFile::write(folder / "zwei.qks", {"SETTEXT2=[TEXT1] zwei"});
    // The line naming zwei.qks takes the place of the rest of the script, so "SETTEXT1=nie" never
    // runs, while TEXT1 keeps its value into the chained file.
    start({"SETTEXT1=eins", (folder / "zwei.qks").string(), "SETTEXT1=nie"});
    runToEnd();
    EXPECT_EQ(engine.variables().TEXT2, "eins zwei");
    EXPECT_EQ(engine.variables().TEXT1, "eins");
}

TEST_F(InterpreterTest, ScriptFileNamedInAnotherCaseChains) {
    ScriptFile::write(folder / "s10_b.qks", {"SETTEXT1=b"});
    // The file on disk is s10_b.qks, and the upper-case name in the line still finds it.
    start({"S10_B.QKS"});
    runToEnd();
    EXPECT_EQ(engine.variables().TEXT1, "b");
}

TEST_F(InterpreterTest, ScriptNamedInAnotherCaseIsLoaded) {
    ScriptFile::write(folder / "abruf.qks", {"SETTEXT1=geladen"});
    engine.startFromCommandLine(folder / "Abruf.QKS");
    runToEnd();
    EXPECT_EQ(engine.variables().TEXT1, "geladen");
    // A missing script named in another case still makes the scheduler start throw IoError.
    EXPECT_THROW(engine.startFromScheduler(folder / "fehlt.QKS"), quellmar::IoError);
}

TEST_F(InterpreterTest, MissingScriptFileIsNeverConsumed) {
    start({"fehlt.qks"});
    // A line naming a missing file stays first at every tick.
    EXPECT_EQ(tick(), TickResult::NotConsumed);
    EXPECT_EQ(tick(), TickResult::NotConsumed);
    EXPECT_EQ(remaining(), Lines{"fehlt.qks"});
}

// Lines that are never consumed: the run stands still on them.
class StalledRun : public EngineFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // Ticks until the clock shows `until`; true when every tick left the line first.
    bool tickUntil(milliseconds until) {
        bool stayed = true;
        while (host.now() < until)
            stayed = tick() == TickResult::NotConsumed && stayed;
        return stayed;
    }
};

TEST_P(StalledRun, StatusNamesTheLineOnceAfterFiveSeconds) {
    const std::string line = GetParam();
    start({line, "SETTEXT1=nie"});
    const std::string notice = "Script wartet auf Zeile: \"" + line + "\"";
    EXPECT_TRUE(tickUntil(milliseconds(5900))); // the first tick came at 1 s
    // Just before 6 s, five seconds after the first tick, the notice must not be shown yet.
    EXPECT_NE(host.statusText, notice);
    EXPECT_TRUE(tickUntil(milliseconds(6000)));
    EXPECT_EQ(host.statusText, notice);
    host.statusText = "";
    // After the test clears the status, 24 more seconds on the same line bring no second notice.
    EXPECT_TRUE(tickUntil(milliseconds(30000)));
    EXPECT_EQ(host.statusText, "");
    EXPECT_EQ(remaining(), (Lines{line, "SETTEXT1=nie"}));
    EXPECT_TRUE(engine.timer().enabled);
}

// Each value is a line the interpreter never consumes: an unknown command, an empty line, a
// missing script file and a click line with a non-numeric delay.
INSTANTIATE_TEST_SUITE_P(Lines, StalledRun,
                         ::testing::Values("FROM:0,user,x", "", "KEINABRUCH", "fehlt.qks",
                                           "abc;10;10"));

TEST_F(InterpreterTest, NextStallIsNamedAgain) {
    start({"FROM:0,user,x", "SETTEXT1=eins", "SETTXT2=zwei"});
    while (host.now() < milliseconds(6000))
        tick();
    engine.Scriptzeilen().removeFront(); // the user corrects the editor
    // With the stalled line gone, this tick runs SETTEXT1, and "SETTXT2=zwei" becomes the line
    // that stands still.
    tick();
    EXPECT_EQ(engine.variables().TEXT1, "eins");
    while (host.now() < milliseconds(10900))
        tick();
    // The five seconds start again when a new line becomes first, so at 10.9 s the status still
    // names the old line, and by 12 s it names the new one.
    EXPECT_EQ(host.statusText, "Script wartet auf Zeile: \"FROM:0,user,x\"");
    while (host.now() < milliseconds(12000))
        tick();
    EXPECT_EQ(host.statusText, "Script wartet auf Zeile: \"SETTXT2=zwei\"");
}

TEST_F(InterpreterTest, WaitsWithAReasonAreNoStall) {
    host.documentLoaded = false;
    start({"WARTEZEIT:100", "60;1;1", "FORM:0,a,b"});
    while (host.now() < milliseconds(90000))
        tick();
    // WARTEZEIT, the 60 s click delay and the missing document are reasons to wait, so no waiting
    // notice appears; after 90 s only FORM is left, under the no-document status.
    EXPECT_EQ(remaining(), Lines{"FORM:0,a,b"});
    EXPECT_EQ(host.statusText, "Laden Sie zuerst ein Seite oder verwenden Sie ein anderes Script");
}

TEST_F(InterpreterTest, ScriptThatCountsByCallingItself) {
    start({"SETZAHL1=[ZAHL1]+1", "SETZAHL2=3", "BEDINGUNG:<", "zaehlen.qks",
           "SAVEDATEN:ergebnis.txt"},
          "zaehlen.qks");
    // The script is saved as zaehlen.qks and names itself, so each pass starts it again with the
    // variables kept; the passes end with ZAHL1 at 3, the value of ZAHL2.
    runToEnd();
    EXPECT_EQ(engine.variables().ZAHL1, 3);
    // Data file rows are TEXT1, ZAHL1, TEXT2, ZAHL2, so the two numbers both read 3.
    EXPECT_EQ(quellmar::TextFile::readLines(folder / "ergebnis.txt"), (Lines{"", "3", "", "3"}));
    EXPECT_FALSE(host.runActive);
}

TEST_F(InterpreterTest, TestRunKeepsTheEditorLinesAndStopRestoresThem) {
    const Lines script = {"SETTEXT1=eins", "WARTEZEIT:50", "SETTEXT1=zwei"};
    engine.Scriptzeilen().replace(script);
    engine.startTest();
    EXPECT_EQ(host.statusText, "Test gestartet");
    // A test run ticks at Taktzeit instead of the first-tick interval, and its lines are saved to
    // Test.qks first.
    EXPECT_EQ(engine.timer().intervalMs, engine.state().Taktzeit);
    EXPECT_EQ(ScriptFile::read(folder / "Test.qks"), script);
    tick();
    tick();
    EXPECT_NE(remaining(), script);
    engine.stop();
    EXPECT_FALSE(engine.timer().enabled);
    EXPECT_FALSE(host.runActive);
    // stop reloads Test.qks, so the editor shows the whole script again although two ticks
    // consumed its start.
    EXPECT_EQ(remaining(), script);
}

TEST_F(InterpreterTest, StoppingAnyRunReloadsTestQks) {
    ScriptFile::write(folder / "Test.qks", {"ALT"});
    start({"WARTEZEIT:50"});
    tick();
    engine.stop();
    // Any stop reloads Test.qks, even after a command-line start, so the lines become the file's
    // "ALT".
    EXPECT_EQ(remaining(), Lines{"ALT"});
}

TEST_F(InterpreterTest, StopWithAnUnreadableTestQksKeepsTheLinesAndSaysWhy) {
    std::filesystem::create_directory(folder / "Test.qks");
    start({"WARTEZEIT:50", "SETTEXT1=nie"});
    tick();
    const Lines before = remaining();
    engine.stop();
    EXPECT_FALSE(engine.timer().enabled);
    EXPECT_FALSE(host.runActive);
    // When Test.qks cannot be read, stop still ends the run but keeps the lines it had, and the
    // status names the path and the reason.
    EXPECT_EQ(remaining(), before);
    EXPECT_NE(host.statusText.find((folder / "Test.qks").string()), std::string::npos)
        << host.statusText;
    EXPECT_NE(host.statusText.find("cannot read the file"), std::string::npos) << host.statusText;
}

TEST_F(InterpreterTest, SchedulerStartKeepsTheIntervalAndShowsTheNameWithoutExtension) {
    ScriptFile::write(folder / "Abruf.qks", {"SETTEXT1=x"});
    engine.state().timer.intervalMs = 100;
    engine.startFromScheduler(folder / "Abruf.qks");
    // The caption shows the name without its extension, followed by " +++ ", and the interval set
    // before the start is kept.
    EXPECT_EQ(host.captionText, "Abruf +++ ");
    EXPECT_EQ(engine.timer().intervalMs, 100);
    EXPECT_TRUE(engine.timer().enabled);
    EXPECT_TRUE(host.editorVisible);
}

TEST_F(InterpreterTest, ExecuteStartShowsTheScript) {
    ScriptFile::write(folder / "Abruf.qks", {"SETTEXT1=x"});
    engine.startFromExecute(folder / "Abruf.qks");
    EXPECT_EQ(host.statusText, "Script " + (folder / "Abruf.qks").string() + " gestartet");
    // Unlike the scheduler start, the caption keeps the extension, and the first tick waits the
    // fixed first-tick delay.
    EXPECT_EQ(host.captionText, "Abruf.qks +++ ");
    EXPECT_EQ(engine.timer().intervalMs, Interpreter::kFirstTickMs);
    EXPECT_TRUE(host.editorVisible);
    EXPECT_TRUE(host.runActive);
}

TEST_F(InterpreterTest, MissingScriptIsAFileErrorAndStartsNothing) {
    EXPECT_THROW(engine.startFromScheduler(folder / "fehlt.qks"), quellmar::IoError);
    // The missing script throws before anything starts, so the run never becomes active.
    EXPECT_FALSE(host.runActive);
    EXPECT_FALSE(engine.timer().enabled);
}

TEST_F(InterpreterTest, ElementInfoIsServedAtATickAndPausesTheRun) {
    start({"WARTEZEIT:5"});
    engine.requestElementInfo();
    // The request sets the interval to its own delay; the next tick serves it instead of a line,
    // then turns the timer off and leaves WARTEZEIT first.
    EXPECT_EQ(engine.timer().intervalMs, Interpreter::kElementInfoDelayMs);
    EXPECT_EQ(tick(), TickResult::ElementInfo);
    EXPECT_TRUE(logged("element info"));
    EXPECT_FALSE(engine.timer().enabled);
    EXPECT_EQ(remaining(), Lines{"WARTEZEIT:5"});
}

TEST_F(InterpreterTest, MeldungShowsTheContentOfAFile) {
    std::ofstream(folder / "hinweis.txt") << "Bitte warten\r\n";
    start({"MELDUNG:hinweis.txt"});
    tick();
    // The window shows the file's text as read, its line break included.
    EXPECT_TRUE(logged("window Bitte warten\r\n"));
}

// A message window of a 50 MB file once took gigabytes and minutes.
TEST_F(InterpreterTest, MeldungOfAHugeFileShowsItsStartAndSaysItWasCut) {
    {
        std::ofstream out(folder / "riesig.txt", std::ios::binary);
        for (int i = 0; i < 100'000; ++i)
            out << "Grüße Zeile " << i << "\r\n";
    }
    start({"MELDUNG:riesig.txt"});
    tick();
    ASSERT_FALSE(host.log.empty());
    const std::string& shown = host.log.back();
    EXPECT_TRUE(shown.starts_with("window Grüße Zeile 0\r\n")) << shown.substr(0, 40);
    // 100000 lines make about 2 MB; the shown text may be at most 64 KiB plus 100 bytes, room for
    // the "window " prefix and the cut notice.
    EXPECT_LE(shown.size(), 64u * 1024 + 100);
    EXPECT_TRUE(shown.ends_with("[… der Text wurde nach 64 KB abgeschnitten]"));
}

// A line quoted in a message is cut and shows its control characters.
TEST(ScriptText, ALineInAMessageIsCutAndShowsControlCharacters) {
    // Control characters become \x and two upper-case hex digits: the NUL becomes \x00 and the ESC
    // at the end \x1B.
    EXPECT_EQ(ScriptText::forMessage(std::string("a\0b\x1b", 4)), "a\\x00b\\x1B");
    // 250 characters are cut to the first 200, with "…" added.
    EXPECT_EQ(ScriptText::forMessage(std::string(250, 'x')), std::string(200, 'x') + "…");
    std::string umlauts;
    for (int i = 0; i < 200; ++i)
        umlauts += "ä";
    // 200 ä take 400 bytes but count as 200 characters, so they pass uncut.
    EXPECT_EQ(ScriptText::forMessage(umlauts), umlauts) << "counted in characters";
}

TEST_F(InterpreterTest, LineIsReadInTheAnsiCodePage) {
    start({"SETTEXT1=Grüße 漢"});
    tick();
    // The umlauts survive the ANSI code page, while the character it cannot hold becomes "?".
    EXPECT_EQ(engine.variables().TEXT1, "Grüße ?");
}

} // namespace
} // namespace klickrun::testing

namespace klickrun {
namespace {

// A long script's editor drops the lines a run consumes from its top; any
// other change makes it take the lines whole.
TEST(ScriptLines, RemovingLineZeroIsToldApartFromOtherChanges) {
    ScriptLines lines({"a", "b", "c", "d"});
    const unsigned long shape = lines.reshapeRevision();
    lines.removeFront();
    lines.removeFront();
    // Removing the first line leaves the revision as it was and is only counted by
    // removedFromFront, here 2 after two removals.
    EXPECT_EQ(lines.reshapeRevision(), shape);
    EXPECT_EQ(lines.removedFromFront(), 2u);
    for (const auto& change : std::vector<void (*)(ScriptLines&)>{
             [](ScriptLines& l) { l.removeAt(1); }, [](ScriptLines& l) { l.setFront("x"); },
             [](ScriptLines& l) { l.replace({"y"}); }, [](ScriptLines& l) { l.clear(); }}) {
        // Removing another line, setting the first, replacing all lines or clearing them each must
        // change the revision.
        const unsigned long before = lines.reshapeRevision();
        change(lines);
        EXPECT_NE(lines.reshapeRevision(), before);
    }
}

} // namespace
} // namespace klickrun
