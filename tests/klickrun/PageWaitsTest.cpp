#include "EngineFixture.h"
#include "klickrun/script/ActionAftermath.h"
#include "klickrun/script/PageWaits.h"
#include "klickrun/script/PageError.h"
#include "klickrun/script/WaitBoundsText.h"

#include "common/ConversionError.h"

#include <map>
#include <optional>

namespace klickrun::testing {
namespace {

using std::chrono::milliseconds;

// A page whose scripts build it after load: it is busy until `busyUntil`,
// changes its document until `changingUntil`, and its forms and elements
// appear (or become usable) at the times given.
class BuildingPage : public DryRunHost {
public:
    BuildingPage() : DryRunHost("<p>Willkommen <b>Anna</b></p>") {}

    milliseconds busyUntil{0};
    milliseconds changingUntil{0};
    std::map<std::string, milliseconds> formAppears;
    std::map<std::string, milliseconds> elementUsable;
    // Text the page draws into its body at that time.
    std::map<milliseconds, std::string> drawnAt;
    // Something lies over the element's centre until that time.
    std::map<std::string, milliseconds> coveredUntil;
    bool navigatingAfterClick = false;
    // A navigation that the page's script starts this long after a click
    // and that runs for `navigationLasts`; none when negative.
    milliseconds navigationAfterClick{-1};
    milliseconds navigationLasts{0};
    std::optional<milliseconds> clickedAt;
    int activityCalls = 0;
    bool activityFails = false;
    bool documentQueryFails = false;

    bool hasDocument() const override {
        if (documentQueryFails)
            throw PageError("the page did not answer in 5 s");
        return DryRunHost::hasDocument();
    }

    PageActivity activity() const override {
        ++const_cast<BuildingPage*>(this)->activityCalls;
        if (activityFails)
            throw PageError("the page did not answer");
        PageActivity activity;
        activity.navigating = navigatingAfterClick || navigatesNow();
        activity.openRequests = now() < busyUntil ? 1 : 0;
        activity.quietMs = now() < changingUntil ? 0 : (now() - changingUntil).count();
        return activity;
    }
    std::string bodyInnerHtml() const override {
        std::string body = html;
        for (const auto& [at, text] : drawnAt)
            if (now() >= at)
                body += text;
        return body;
    }
    std::string coveringElement() const override { return "div#cookies"; }
    // The page's script defines the function at that time.
    std::map<std::string, milliseconds> functionDefinedAt;
    bool hasFunction(const std::string& name) const override {
        const auto at = functionDefinedAt.find(name);
        return at == functionDefinedAt.end() || now() >= at->second;
    }
    ElementReadiness setFormElementsWhenReady(const std::string& frame, const std::string& form,
                                              const std::string& element,
                                              const std::string& value) override {
        if (const auto at = coveredUntil.find(element);
            at != coveredUntil.end() && now() < at->second)
            return ElementReadiness::Covered;
        if (const auto at = formAppears.find(form); at != formAppears.end() && now() < at->second)
            return ElementReadiness::NoForm;
        if (const auto at = elementUsable.find(element);
            at != elementUsable.end() && now() < at->second)
            return ElementReadiness::NotUsable;
        if (value == "CLICK")
            const_cast<BuildingPage*>(this)->clickedAt = now();
        return DryRunHost::setFormElementsWhenReady(frame, form, element, value);
    }
    bool navigatesNow() const {
        if (!clickedAt || navigationAfterClick.count() < 0)
            return false;
        const milliseconds start = *clickedAt + navigationAfterClick;
        return now() >= start && now() < start + navigationLasts;
    }
    bool setFormElements(const std::string& frame, const std::string& form,
                         const std::string& element, const std::string& value) override {
        if (const auto at = formAppears.find(form); at != formAppears.end() && now() < at->second)
            return false;
        return DryRunHost::setFormElements(frame, form, element, value);
    }
};

// The journal the window and the headless run write, kept in memory.
struct RecordingJournal : RunJournal {
    std::vector<JournalEntry> lines;
    std::vector<JournalEntry> failures;
    int started = 0;
    int ended = 0;
    void runStarted(const std::string&) override { ++started; }
    void lineDone(const JournalEntry& entry) override { lines.push_back(entry); }
    std::string runFailed(const JournalEntry& entry) override {
        failures.push_back(entry);
        return " (Bild der Seite: fehler.png)";
    }
    void runEnded() override { ++ended; }
};

class PageWaitsTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    BuildingPage page;
    RecordingJournal journal;
    Interpreter engine{page.host(), settings()};

    EngineSettings settings() {
        EngineSettings engineSettings{',', folder.path()};
        engineSettings.waits = WaitBounds::programDefaults();
        return engineSettings;
    }
    void start(const Lines& lines) {
        engine.setJournal(&journal);
        ScriptFile::write(folder / "Skript.qks", lines);
        engine.startFromCommandLine(folder / "Skript.qks");
    }
    TickResult tick() {
        page.advance(milliseconds(engine.timer().intervalMs));
        return engine.Timer1Timer();
    }
    // Ticks until the first line is consumed or `limit` passed; the statuses seen on the way.
    std::vector<std::string> tickUntilFrontChanges(milliseconds limit = milliseconds(30000)) {
        std::vector<std::string> statuses;
        const auto before = engine.Scriptzeilen().size();
        const milliseconds end = page.now() + limit;
        while (page.now() < end && engine.Scriptzeilen().size() == before && engine.runActive()) {
            if (tick() == TickResult::Stopped)
                break;
            statuses.push_back(page.statusText);
        }
        return statuses;
    }
    bool logged(const std::string& entry) const {
        return std::find(page.log.begin(), page.log.end(), entry) != page.log.end();
    }
    // Ticks (pages complete at once) until QUIT or the end, at most a minute of page time.
    void runUntilQuit() {
        const milliseconds end = page.now() + milliseconds(60000);
        while (page.now() < end && engine.runActive()) {
            if (!engine.timer().enabled && page.navigationPending) {
                page.navigationPending = false;
                engine.onDocumentComplete();
            }
            const TickResult result = tick();
            if (result == TickResult::Quit || result == TickResult::Stopped)
                return;
        }
    }
};

TEST_F(PageWaitsTest, FormAddedLateIsFilledOnceItIsThere) {
    page.formAppears["login"] = milliseconds(2500);
    start({"FORM:login,email,anna@example.org", "QUIT"});
    const auto statuses = tickUntilFrontChanges();
    EXPECT_TRUE(logged("form login,email,anna@example.org"));
    EXPECT_GE(page.now(), milliseconds(2500));
    EXPECT_LT(page.now(), milliseconds(2600)) << "polls come every few ticks, not every second";
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "wartet auf Formular login, 0,5 s"),
              statuses.end());
    ASSERT_EQ(journal.lines.size(), 1u);
    EXPECT_EQ(journal.lines[0].outcome, "waited");
    EXPECT_EQ(journal.lines[0].line, 1);
    EXPECT_GE(journal.lines[0].waitedMs, 1400);
}

TEST_F(PageWaitsTest, FormThatNeverComesFailsAfterTheBoundSayingHowLongItWaited) {
    page.formAppears["login"] = milliseconds(1'000'000);
    start({"FORM:login,email,x", "QUIT"});
    tickUntilFrontChanges();
    EXPECT_FALSE(logged("form login,email,x"));
    EXPECT_TRUE(logged("error Kann Formular login nicht finden (10,0 s gewartet) (Bild der Seite: "
                       "fehler.png)"))
        << ::testing::PrintToString(page.log);
    EXPECT_EQ(engine.Scriptzeilen().front(), "FORM:login,email,x") << "the line stays first";
    ASSERT_EQ(journal.failures.size(), 1u);
    EXPECT_EQ(journal.failures[0].line, 1);
}

TEST_F(PageWaitsTest, MissingIndexGoesOnAfterTheBoundWithTheWaitedTime) {
    page.elementCount = 5;
    start({"INDEX:INDEX,12,CLICK", "SETTEXT1=weiter"});
    tickUntilFrontChanges();
    EXPECT_EQ(page.statusText, "Fehler Script: Index => 12 => CLICK (10,0 s gewartet)");
    EXPECT_EQ(engine.Scriptzeilen().front(), "SETTEXT1=weiter");
    EXPECT_EQ(journal.lines.back().outcome, "not found");
}

TEST_F(PageWaitsTest, ButtonEnabledLateIsClickedWhenUsable) {
    page.elementUsable["jouer"] = milliseconds(1500);
    start({"FORM:grille,jouer,CLICK"});
    const auto statuses = tickUntilFrontChanges();
    EXPECT_TRUE(logged("form grille,jouer,CLICK"));
    EXPECT_GE(page.now(), milliseconds(1500));
    EXPECT_NE(std::find_if(statuses.begin(), statuses.end(),
                           [](const std::string& s) {
                               return s.starts_with(
                                   "wartet auf Element jouer (gesperrt oder verborgen), ");
                           }),
              statuses.end());
}

TEST_F(PageWaitsTest, PageLinesWaitUntilThePageHasSettled) {
    // The first tick comes after a second; the page settles within the busy cap.
    page.busyUntil = milliseconds(1100);
    page.changingUntil = milliseconds(1200);
    start({"SUCHETEXT1:Willkommen", "<", ">"});
    const auto statuses = tickUntilFrontChanges();
    // Quiet for 300 ms after the last change.
    EXPECT_GE(page.now(), milliseconds(1500));
    EXPECT_LT(page.now(), milliseconds(1000) + PageWaits::kBusyCap);
    EXPECT_NE(std::find_if(statuses.begin(), statuses.end(),
                           [](const std::string& s) { return s.starts_with("wartet auf Seite, "); }),
              statuses.end());
}

// A page busy everywhere (a stream rewriting its cells, a poll chain) never
// falls quiet: it holds a line no longer than the busy cap, while a
// navigation holds it up to the settle bound.
TEST_F(PageWaitsTest, BusyPageHoldsALineOnlyUpToTheBusyCapANavigationUpToTheBound) {
    struct Case {
        const char* what;
        bool changing;
        bool requests;
        bool navigating;
        milliseconds endsAt;
    };
    // The first tick of a run comes after a second; the waits count from there.
    const Case cases[] = {
        {"document changing", true, false, false, milliseconds(1000) + PageWaits::kBusyCap},
        {"requests open", false, true, false, milliseconds(1000) + PageWaits::kBusyCap},
        {"navigating", true, true, true, milliseconds(11000)},
    };
    for (const Case& c : cases) {
        const milliseconds started = page.now();
        page.changingUntil = c.changing ? started + milliseconds(1'000'000) : milliseconds(0);
        page.busyUntil = c.requests ? started + milliseconds(1'000'000) : milliseconds(0);
        page.navigatingAfterClick = c.navigating;
        journal.lines.clear();
        start({"SUCHETEXT1:Willkommen", "<", ">"});
        tickUntilFrontChanges();
        EXPECT_GE(page.now() - started, c.endsAt) << c.what;
        EXPECT_LT(page.now() - started, c.endsAt + milliseconds(200)) << c.what;
        ASSERT_FALSE(journal.lines.empty()) << c.what;
        EXPECT_EQ(journal.lines.back().outcome, "waited") << c.what;
        engine.stop();
    }
}

// QUIT, the script's end and a chained script wait for what the last click
// started: a submission the page sends a moment later runs until its
// answer came, and one that fails fails the run instead of ending it well.
TEST_F(PageWaitsTest, RunEndWaitsForTheSubmissionTheLastClickStarted) {
    ScriptFile::write(folder / "weiter.qks", {"SETTEXT1=weiter"});
    struct Case {
        const char* what;
        Lines lines;
        milliseconds navigationAfterClick; // negative: none
        milliseconds endsNoSoonerThan;     // after the click
    };
    const Case cases[] = {
        {"QUIT after a late submit", {"FORM:grille,valider,CLICK", "QUIT"}, milliseconds(400),
         milliseconds(400 + 2000)},
        {"end after a late submit", {"FORM:grille,valider,CLICK"}, milliseconds(400),
         milliseconds(400 + 2000)},
        {"chain after a late submit", {"FORM:grille,valider,CLICK", "weiter.qks"},
         milliseconds(400), milliseconds(400 + 2000)},
        {"QUIT after a click that sends nothing", {"FORM:grille,valider,CLICK", "QUIT"},
         milliseconds(-1), ActionAftermath::kStartWindow},
    };
    for (const Case& c : cases) {
        page.clickedAt.reset();
        page.navigationAfterClick = c.navigationAfterClick;
        page.navigationLasts = milliseconds(2000);
        start(c.lines);
        std::optional<milliseconds> endedAt;
        const milliseconds limit = page.now() + milliseconds(20000);
        while (page.now() < limit && !endedAt) {
            const TickResult result = tick();
            const bool chained = engine.variables().TEXT1 == "weiter";
            if (result == TickResult::Quit || result == TickResult::Ended || chained)
                endedAt = page.now();
            if (result == TickResult::Failed || result == TickResult::Stopped)
                break;
        }
        ASSERT_TRUE(endedAt && page.clickedAt) << c.what;
        EXPECT_GE(*endedAt - *page.clickedAt, c.endsNoSoonerThan) << c.what;
        EXPECT_LT(*endedAt - *page.clickedAt, c.endsNoSoonerThan + milliseconds(200)) << c.what;
        engine.stop();
        engine.variables().TEXT1.clear();
    }
}

TEST_F(PageWaitsTest, SubmissionThatFailsAfterTheLastClickFailsTheRun) {
    const std::string failure = "Seite konnte nicht geladen werden: http://127.0.0.1:1/senden";
    const std::string says = "Die letzte Aktion blieb ohne Antwort: " + failure;
    // With QUIT the line fails as a command does; at the end the run stops.
    start({"FORM:grille,valider,CLICK", "QUIT"});
    tick();
    engine.onNavigationFailed(failure);
    engine.onNavigateError();
    TickResult result = TickResult::Executed;
    for (int i = 0; i < 10 && result != TickResult::Stopped; ++i)
        result = tick();
    EXPECT_EQ(result, TickResult::Stopped);
    EXPECT_FALSE(logged("quit"));
    EXPECT_TRUE(logged("error " + says + " (Bild der Seite: fehler.png)"))
        << ::testing::PrintToString(page.log);
    engine.stop();

    start({"FORM:grille,valider,CLICK"});
    tick();
    engine.onNavigationFailed(failure);
    EXPECT_EQ(tick(), TickResult::Failed);
    EXPECT_FALSE(engine.runActive());
    EXPECT_NE(engine.lastFailure().find(says), std::string::npos) << engine.lastFailure();

    // A failed load the script's own address line started is no action's.
    start({"FORM:grille,valider,CLICK", "http://127.0.0.1:1/", "QUIT"});
    for (int i = 0; i < 10 && !page.navigationPending; ++i)
        tick();
    ASSERT_TRUE(page.navigationPending);
    page.navigationPending = false;
    engine.onNavigationFailed(failure);
    engine.onNavigateError();
    runUntilQuit();
    EXPECT_TRUE(logged("quit"));
}

TEST_F(PageWaitsTest, SwitchesAndVariablesDoNotAskThePage) {
    page.changingUntil = milliseconds(1'000'000);
    start({"TIMERTEMPO:50", "SETTEXT1=a", "SETZAHL1=2", "READYOFF"});
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_EQ(page.activityCalls, 0);
    EXPECT_TRUE(engine.Scriptzeilen().empty());
}

TEST_F(PageWaitsTest, BoundsOfZeroBehaveAsWithoutWaiting) {
    page.formAppears["login"] = milliseconds(1'000'000);
    page.changingUntil = milliseconds(1'000'000);
    start({"WARTEGRENZE:0,0,0", "FORM:login,email,x"});
    tick();
    EXPECT_EQ(tick(), TickResult::Stopped);
    EXPECT_TRUE(logged("error Kann Formular login nicht finden (Bild der Seite: fehler.png)"))
        << ::testing::PrintToString(page.log);
}

TEST_F(PageWaitsTest, ClickThatIsAboutToNavigateIsWaitedForEvenWithTheWaitsOff) {
    page.navigatingAfterClick = true;
    start({"WARTEGRENZE:0;0;0", "SUCHETEXT1:Willkommen", "<", ">"});
    tick();
    EXPECT_EQ(tick(), TickResult::Waiting);
    // The browser reports the navigation: the run pauses for the page.
    engine.onBeforeNavigate();
    EXPECT_FALSE(engine.timer().enabled);
    page.navigatingAfterClick = false;
    engine.onDocumentComplete();
    EXPECT_EQ(tick(), TickResult::Executed);
}

TEST_F(PageWaitsTest, ReadyOffRunsOnWhilePagesLoadWhenTheSettleWaitIsOff) {
    page.navigatingAfterClick = true;
    start({"WARTEGRENZE:0;0;0", "READYOFF", "SUCHETEXT1:Willkommen", "<", ">"});
    tick();
    tick();
    EXPECT_EQ(tick(), TickResult::Executed);
}

TEST_F(PageWaitsTest, StopEndsAWaitAtOnce) {
    page.formAppears["login"] = milliseconds(1'000'000);
    start({"FORM:login,email,x"});
    tick();
    EXPECT_EQ(tick(), TickResult::Waiting);
    engine.stop();
    EXPECT_FALSE(engine.timer().enabled);
    EXPECT_FALSE(engine.runActive());
    EXPECT_EQ(page.statusText, "Script gestoppt");
    EXPECT_EQ(journal.ended, 1);
}

TEST_F(PageWaitsTest, PageFailureOutsideACommandEndsTheRunInsteadOfLeavingItStanding) {
    start({"SUCHETEXT1:Willkommen", "<", ">"});
    page.documentQueryFails = true;
    EXPECT_EQ(tick(), TickResult::Failed);
    EXPECT_FALSE(engine.runActive());
    EXPECT_FALSE(engine.timer().enabled);
    EXPECT_TRUE(page.statusText.starts_with("Script angehalten in Zeile 1 (SUCHETEXT1:Willkommen): "))
        << page.statusText;
}

TEST_F(PageWaitsTest, PageThatCannotSayHowItIsCountsAsSettled) {
    page.activityFails = true;
    start({"SUCHETEXT1:Willkommen", "<", ">"});
    tick();
    EXPECT_EQ(engine.Scriptzeilen().size(), 0u);
}

TEST_F(PageWaitsTest, LogMasksThePortalPasswordAndNumbersTheLines) {
    start({"SETTEXT2=geheim", "SETTEXT1=x[TEXT2]y", "http://127.0.0.1:1/login?p=[TEXT2]"});
    for (int i = 0; i < 4; ++i)
        tick();
    ASSERT_EQ(journal.lines.size(), 3u);
    EXPECT_EQ(journal.lines[0].command, "SETTEXT2=***");
    EXPECT_EQ(journal.lines[1].command, "SETTEXT1=x***y");
    EXPECT_EQ(journal.lines[2].command, "http://127.0.0.1:1/login?p=***");
    EXPECT_EQ(journal.lines[2].outcome, "navigated");
    EXPECT_EQ(journal.lines[2].line, 3);
}

TEST_F(PageWaitsTest, AbortRunNamesTheLineAndEndsTheRun) {
    start({"SETTEXT1=a", "SUCHETEXT1:Willkommen", "<", ">"});
    tick();
    const std::string message = engine.abortRun("Der Seitenprozess wurde beendet");
    EXPECT_EQ(message, "Script angehalten in Zeile 2 (SUCHETEXT1:Willkommen): Der Seitenprozess "
                       "wurde beendet (Bild der Seite: fehler.png)");
    EXPECT_FALSE(engine.runActive());
    EXPECT_FALSE(engine.timer().enabled);
    EXPECT_EQ(engine.abortRun("again"), "") << "no run, nothing to stop";
}

TEST_F(PageWaitsTest, PageSettlesOnlyAfterALineThatMayChangeIt) {
    page.busyUntil = milliseconds(1'000'000);
    start({"WARTEGRENZE:1;10;120", "FORM:login,email,a", "FORM:login,motdepasse,b",
           "FORM:login,valider,CLICK", "FORM:login,email,c", "FORM:login,email,d", "QUIT"});
    runUntilQuit();
    // One settle at the start (bounded, the page stays busy), one after the click.
    const auto waited = [&](int line) { return journal.lines[line].waitedMs; };
    ASSERT_EQ(journal.lines.size(), 7u);
    EXPECT_GE(waited(1), PageWaits::kBusyCap.count());
    EXPECT_EQ(waited(2), 0) << "a value line after a value line runs at once";
    EXPECT_EQ(waited(3), 0);
    EXPECT_GE(waited(4), PageWaits::kBusyCap.count()) << "the line after the click waits for the page";
    EXPECT_EQ(waited(5), 0);
}

TEST_F(PageWaitsTest, LinesThatDoNotActOnThePageLogTheirOwnOutcomeAndNoWait) {
    page.formAppears["login"] = milliseconds(2500);
    start({"FORM:login,email,x", "SAVEDATEN:" + (folder / "werte.txt").string(), "MELDUNG:fertig",
           "QUIT"});
    runUntilQuit();
    ASSERT_EQ(journal.lines.size(), 4u);
    EXPECT_EQ(journal.lines[0].outcome, "waited");
    EXPECT_GT(journal.lines[0].waitedMs, 0);
    for (int line : {1, 2, 3}) {
        EXPECT_EQ(journal.lines[line].outcome, "ok") << line;
        EXPECT_EQ(journal.lines[line].waitedMs, 0) << line;
    }
}

TEST_F(PageWaitsTest, AddressLineLogsTheTimeItsPageTookToLoad) {
    start({"http://127.0.0.1:1/ziehung.html", "QUIT"});
    EXPECT_EQ(tick(), TickResult::WaitingForPage);
    EXPECT_TRUE(journal.lines.empty()) << "logged once its page is there";
    page.advance(milliseconds(15000));
    engine.onDocumentComplete();
    ASSERT_EQ(journal.lines.size(), 1u);
    EXPECT_EQ(journal.lines[0].outcome, "navigated");
    EXPECT_EQ(journal.lines[0].waitedMs, 15000);
}

TEST_F(PageWaitsTest, ExtractionWaitsForItsAnchorToBeDrawn) {
    // The page's own script holds the anchor long before the answer shows.
    page.html = "<script>el.innerHTML = 'Confirmation <b>' + r.ref + '</b>';</script>";
    page.drawnAt[milliseconds(3000)] = "<p>Confirmation <b>R-4711</b></p>";
    start({"SUCHETEXT1:Confirmation", "<b>", "</b>", "QUIT"});
    runUntilQuit();
    EXPECT_EQ(engine.variables().TEXT1, "R-4711");
    ASSERT_FALSE(journal.lines.empty());
    EXPECT_EQ(journal.lines[0].outcome, "waited");
    EXPECT_GE(journal.lines[0].waitedMs, 1900);
    EXPECT_TRUE(engine.missedLines().empty());
}

TEST_F(PageWaitsTest, AnchorThatNeverComesIsNotFoundAfterTheElementBound) {
    struct Case {
        Lines script;
        bool missed;
    };
    const Case cases[] = {
        {{"SUCHETEXT1:Confirmation", "<b>", "</b>", "QUIT"}, true},
        {{"SUCHEZAHL2:Solde", "<b>", "</b>", "QUIT"}, true},
        // SUCHE: only chooses its other line: no miss.
        {{"SUCHE:Confirmation", "SETTEXT2=da", "SETTEXT2=fehlt", "QUIT"}, false},
    };
    for (const Case& c : cases) {
        journal = {};
        start(c.script);
        const milliseconds begun = page.now();
        runUntilQuit();
        ASSERT_FALSE(journal.lines.empty());
        EXPECT_EQ(journal.lines[0].outcome, "not found") << c.script[0];
        EXPECT_GE(journal.lines[0].waitedMs, 10000) << c.script[0];
        EXPECT_GE(page.now() - begun, milliseconds(10000));
        EXPECT_EQ(engine.missedLines().size(), c.missed ? 1u : 0u) << c.script[0];
        EXPECT_EQ(engine.state().Scriptzeilen.size(), 0u) << c.script[0];
    }
    EXPECT_EQ(engine.variables().TEXT2, "fehlt");
}

TEST_F(PageWaitsTest, ElementMissingInAnExistingFormIsAMissNamedWithItsLine) {
    page.elementUsable["jouer"] = milliseconds(1'000'000);
    start({"SETTEXT2=pw", "FORM:grille,r1,[TEXT2]", "FORM:grille,jouer,CLICK", "QUIT"});
    runUntilQuit();
    ASSERT_EQ(engine.missedLines().size(), 1u);
    EXPECT_EQ(engine.missedLines()[0].line, 3);
    EXPECT_EQ(engine.missedLines()[0].command, "FORM:grille,jouer,CLICK");
}

TEST_F(PageWaitsTest, CoveredButtonIsClickedOnceUncoveredElseTheLineFailsNamingTheCover) {
    page.coveredUntil["jouer"] = milliseconds(2000);
    start({"FORM:grille,jouer,CLICK", "QUIT"});
    const auto statuses = tickUntilFrontChanges();
    EXPECT_TRUE(logged("form grille,jouer,CLICK"));
    EXPECT_NE(std::find(statuses.begin(), statuses.end(),
                        "wartet auf Element jouer (verdeckt von div#cookies), 0,5 s"),
              statuses.end());

    page.coveredUntil["jouer"] = milliseconds(1'000'000);
    page.log.clear();
    start({"FORM:grille,jouer,CLICK", "QUIT"});
    tickUntilFrontChanges();
    EXPECT_FALSE(logged("form grille,jouer,CLICK"));
    EXPECT_TRUE(logged("error Element jouer verdeckt von div#cookies (Bild der Seite: fehler.png)"))
        << ::testing::PrintToString(page.log);
}

TEST_F(PageWaitsTest, ExecfuncWaitsForThePageToDefineItsFunction) {
    page.functionDefinedAt["lotto.spielen"] = milliseconds(2500);
    start({"EXECFUNC:lotto.spielen(3),javascript", "QUIT"});
    const auto statuses = tickUntilFrontChanges();
    EXPECT_GE(page.now(), milliseconds(2500));
    EXPECT_LT(page.now(), milliseconds(2600));
    EXPECT_NE(std::find(statuses.begin(), statuses.end(),
                        "wartet auf Funktion lotto.spielen, 1,0 s"),
              statuses.end());
    // Code that calls no named function runs at once.
    page.functionDefinedAt["alert"] = milliseconds(1'000'000);
    start({"EXECFUNC:1 + (2),javascript", "QUIT"});
    const milliseconds begun = page.now();
    tickUntilFrontChanges();
    EXPECT_LE(page.now() - begun, milliseconds(1100)) << "the first tick of a run comes after 1 s";
}

TEST_F(PageWaitsTest, FailureMessageShowsTheLineWithItsPlaceholdersFilled) {
    page.formAppears["login"] = milliseconds(1'000'000);
    start({"SETTEXT2=pw", "SETTEXT1=anna", "FORM:login,[TEXT1],[TEXT2]"});
    tick();
    tick();
    tick();
    const std::string message = engine.abortRun("Der Prozess der Seite wurde beendet");
    EXPECT_TRUE(message.starts_with("Script angehalten in Zeile 3 (FORM:login,anna,***): "))
        << message;
}

TEST(WaitBoundsText, ReadsThreeBoundsInSeconds) {
    struct Case {
        const char* text;
        long long settle, element, page;
    };
    const Case cases[] = {
        {"2,5, 10, 120", 2500, 10000, 120000}, {"2.5,10,120", 2500, 10000, 120000},
        {"2,5;10;120", 2500, 10000, 120000},   {"0,0,0", 0, 0, 0},
        {"1,5,2,0,3,25", 1500, 2000, 3250},    {" 1 ; 2 ; 3 ", 1000, 2000, 3000},
    };
    for (const Case& c : cases) {
        const WaitBounds bounds = WaitBoundsText::parse(c.text, WaitBounds{});
        EXPECT_EQ(bounds.settle.count(), c.settle) << c.text;
        EXPECT_EQ(bounds.element.count(), c.element) << c.text;
        EXPECT_EQ(bounds.pageLoad.count(), c.page) << c.text;
    }
    for (const char* bad : {"", "1,2", "1;2;3;4", "a,b,c", "-1,2,3", "1e9,1,1", "1,2,nan"})
        EXPECT_THROW(WaitBoundsText::parse(bad, WaitBounds{}), quellmar::ConversionError) << bad;
}

TEST_F(PageWaitsTest, WartegrenzeChangesTheBoundsForTheRestOfTheRunOnly) {
    start({"WARTEGRENZE:1;2;3"});
    tick();
    EXPECT_EQ(engine.state().waits.settle, milliseconds(1000));
    EXPECT_EQ(engine.state().waits.pageLoad, milliseconds(3000));
    tick();
    start({"SETTEXT1=a"});
    EXPECT_EQ(engine.state().waits, WaitBounds::programDefaults());
}

} // namespace
} // namespace klickrun::testing
