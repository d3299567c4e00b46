#pragma once

#include "klickrun/script/Command.h"
#include "klickrun/script/EngineSettings.h"
#include "klickrun/script/Host.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/RunJournal.h"
#include "klickrun/script/StallWatch.h"
#include "klickrun/script/TickResult.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace klickrun {

// The click-script interpreter. The program's timer calls Timer1Timer; each
// tick looks at the first pending line, performs at most one command and
// says through timer() whether and when the next tick is wanted. After every
// call into the interpreter the program arms its real timer as timer() says.
class Interpreter {
public:
    static constexpr int kFirstTickMs = 1000;
    static constexpr int kElementInfoDelayMs = 2000;

    explicit Interpreter(const Host& host, const EngineSettings& settings = {});

    // ScriptStarten from the Execute button, after the open dialog chose `script`.
    void startFromExecute(const std::filesystem::path& script);
    // ScriptStarten from the command line; preset the variables first.
    void startFromCommandLine(const std::filesystem::path& script);
    // ScriptStarten from the scheduler.
    void startFromScheduler(const std::filesystem::path& script);
    // ScriptStarten from the Test button: runs the editor's lines, keeping
    // them in "Test.qks" first.
    void startTest();
    // STOPP: ends the run; the editor gets back the lines of "Test.qks", or
    // keeps its own when that file cannot be read, which the status says.
    void stop();

    // One tick of Timer1.
    TickResult Timer1Timer();

    // The waits every later run starts with (the program's settings).
    void setWaitBounds(const WaitBounds& waits) { defaultWaits_ = waits; }
    const WaitBounds& waitBounds() const { return defaultWaits_; }
    // Where runs report their lines; none when null.
    void setJournal(RunJournal* journal) { journal_ = journal; }
    // The page failed under a running script (its process ended, its load
    // ran out): the run ends with a message that names the line and `reason`,
    // which is returned. Nothing happens without a run.
    std::string abortRun(const std::string& reason);
    // `text` with the portal password (TEXT2) as "***" when it was made from
    // the line that holds it, for logs and terminals.
    std::string maskSecret(std::string text) const;
    // The message of the last run that abortRun ended.
    const std::string& lastFailure() const { return lastFailure_; }
    // The last tick's line acts on the page, and no page is open.
    bool lineWantsAPage() const { return pageLineWithoutDocument_; }
    // A line of the run that looked for something on the page and found
    // nothing (after its wait), with its number and its text as the log has it.
    struct MissedLine {
        int line = 0;
        std::string command;
    };
    // The lines of the current (or last) run that found nothing; a SUCHE:
    // whose text is missing only chooses its other line and is none of them.
    const std::vector<MissedLine>& missedLines() const { return missed_; }
    // The first pending line as a message names it: placeholders filled,
    // the portal password masked.
    std::string frontLineForMessage() const;

    // Browser events.
    void onBeforeNavigate();
    void onDocumentComplete();
    void onNavigateError();
    // The main frame's load failed (`reason` says which page): a submission
    // the last action started that fails so fails the run's end.
    void onNavigationFailed(const std::string& reason);

    // "Element an der Mouse-Position": served at a tick two seconds later.
    void requestElementInfo();
    // The script the open dialog holds after Laden.
    void setOpenDialogScript(const std::filesystem::path& script);

    RunState& state() { return run_.state; }
    const RunState& state() const { return run_.state; }
    ScriptLines& Scriptzeilen() { return run_.state.Scriptzeilen; }
    ScriptVariables& variables() { return run_.state.variables; }
    Switches& switches() { return run_.state.switches; }
    const TickTimer& timer() const { return run_.state.timer; }
    bool runActive() const { return run_.state.runActive; }
    const NumberFormat& numbers() const { return run_.numbers; }

private:
    void loadScript(const std::filesystem::path& script);
    void beginRun(const std::string& caption);
    // What every start does: the waits, the run log and the run's state.
    void prepareRun(const std::string& script);
    void finishJournal();
    void setRunActive(bool active);
    void endRun();
    // The mouse watch; true when it aborted the run.
    bool watchMouse();
    TickResult dispatch(std::string line);
    TickResult execute(const Command& command, const std::string& line);
    // Throws when the line would give the handed-over password to a foreign site.
    void bindPasswordToOwnSites(const Command& command, const std::string& line) const;
    // A line that reads or acts on the page first waits for it to settle.
    static bool actsOnPage(const Command& command, const std::string& line);
    void journalLine(const Command& command, TickResult result, const std::string& error);
    JournalEntry entryForFront(const std::string& command, const std::string& outcome) const;
    TickResult afterStep(Step step);
    // After a line that may have changed the page the next page line waits
    // for it to settle; a line that found nothing is kept for the verdict.
    void noteEffects(const Command& command, const std::string& line, TickResult result);
    // The address line is logged once its page is there, with the time it took.
    void logAwaitedPage();
    // Tells the user once when the first line has made no progress for a while.
    void watchForStall(TickResult result);
    std::filesystem::path testScript() const;

    RunContext run_;
    StallWatch stall_;
    WaitBounds defaultWaits_;
    RunJournal* journal_ = nullptr;
    bool journalOpen_ = false;
    std::string lastFailure_;
    // The number of the line this tick began with, for the run log.
    int tickLineNumber_ = 0;
    // The number and text of the line whose page the run waits for.
    std::optional<std::pair<int, std::string>> awaitedPage_;
    // This tick's page commands waited for a document, which the status says.
    bool waitedForDocument_ = false;
    // ... and its line was one of the page commands.
    bool pageLineWithoutDocument_ = false;
    std::vector<MissedLine> missed_;
    // The log entry of the address line whose page loads, and when it began.
    std::optional<std::pair<JournalEntry, std::chrono::milliseconds>> loadingEntry_;
};

} // namespace klickrun
