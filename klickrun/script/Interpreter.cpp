/*
 * Drives a script run tick by tick. The start methods load the lines, reset the run state and arm
 * the timer. Each Timer1Timer call watches the mouse, takes the front line and hands it to
 * dispatch, which walks the command table in order and runs the first match through execute.
 * afterStep turns the handler's Step into a TickResult and decides whether the timer is rearmed;
 * the browser's navigation events pause and resume the timer. When a journal is set it gets one
 * entry per consumed line, and endRun, abortRun and stop close a run through finishJournal and
 * setRunActive.
 */
#include "klickrun/script/Interpreter.h"

#include "common/IoError.h"
#include "klickrun/script/ActionAftermath.h"
#include "klickrun/script/ClickLine.h"
#include "klickrun/script/CommandFields.h"
#include "klickrun/script/CommandTable.h"
#include "klickrun/script/KeyboardCommands.h"
#include "klickrun/script/SearchCommands.h"
#include "klickrun/script/FlowCommands.h"
#include "klickrun/script/KeyboardCommands.h"
#include "klickrun/script/PageCommands.h"
#include "klickrun/script/PageGoneError.h"
#include "klickrun/script/PageWaits.h"
#include "klickrun/script/ScriptFile.h"
#include "klickrun/script/ScriptText.h"

#include <stdexcept>

namespace klickrun {

namespace {

constexpr const char* kNoDocument =
    "Laden Sie zuerst ein Seite oder verwenden Sie ein anderes Script";
constexpr const char* kStalled = "Script wartet auf Zeile: ";

} // namespace

// defaultWaits_ keeps the configured waits, so each run starts from them again whatever
// WARTEGRENZE set in an earlier run.
Interpreter::Interpreter(const Host& host, const EngineSettings& settings)
    : run_(host, settings), defaultWaits_(settings.waits) {}

// Shows the editor, keeps the script for the open dialog and records the cursor as the mouse
// position. The first tick comes after kFirstTickMs.
void Interpreter::startFromExecute(const std::filesystem::path& script) {
    loadScript(script);
    run_.host.window.setEditorVisible(true);
    run_.state.openDialogScript = script;
    run_.host.publisher.status("Script " + script.string() + " gestartet");
    run_.state.Mausposition = run_.host.screen.cursorPosition();
    beginRun(script.filename().string());
    run_.state.timer = {true, kFirstTickMs};
}

// Unlike the other starts, the editor is left as it is and Mausposition is cleared, so the first
// watchMouse takes the cursor at that moment as the anchor.
void Interpreter::startFromCommandLine(const std::filesystem::path& script) {
    loadScript(script);
    run_.host.publisher.status("Script " + script.string() + " gestartet");
    run_.state.Mausposition.reset();
    beginRun(script.filename().string());
    run_.state.timer = {true, kFirstTickMs};
}

// The caption uses the file name without its extension. Only enabled is set, so the timer keeps
// the interval it already had.
void Interpreter::startFromScheduler(const std::filesystem::path& script) {
    loadScript(script);
    run_.host.window.setEditorVisible(true);
    run_.state.openDialogScript = script;
    run_.state.Mausposition = run_.host.screen.cursorPosition();
    beginRun(script.stem().string());
    run_.state.timer.enabled = true;
}

// The editor's lines are saved to Test.qks first, so stop can restore them after the run has used
// them up. The password's sites come from these same lines. The first tick uses Taktzeit rather
// than kFirstTickMs.
void Interpreter::startTest() {
    ScriptFile::write(testScript(), run_.state.Scriptzeilen.toVector());
    run_.sites.reset(run_.state.Scriptzeilen.toVector());
    run_.host.publisher.status("Script nach Test.qks gespeichert");
    run_.host.publisher.status("Test gestartet");
    run_.host.window.setEditorVisible(true);
    run_.state.LetzterKlick = run_.host.clock.now();
    run_.state.Mausposition.reset();
    prepareRun("Test.qks");
    run_.state.timer = {true, run_.state.Taktzeit};
}

void Interpreter::stop() {
    run_.state.timer.enabled = false;
    // A stopped wait must not go on saying that it waits.
    const LineWait& wait = run_.state.lineWait;
    if (run_.state.runActive && wait.active &&
        ((wait.settling && !wait.settleDone) || wait.elementWaiting))
        run_.host.publisher.status("Script gestoppt");
    // Resetting lineWait and aftermath keeps the next run from inheriting this run's waits.
    run_.state.lineWait = LineWait{};
    run_.state.aftermath = ActionAftermath{};
    finishJournal();
    setRunActive(false);
    // Restores the script as it was before a test run, whatever run was stopped.
    // A "Test.qks" that cannot be read (a folder of that name, no read
    // permission) leaves the editor's lines as they are: the stop must not fail.
    if (std::error_code ignored; std::filesystem::exists(testScript(), ignored)) {
        try {
            run_.state.Scriptzeilen.replace(ScriptFile::read(testScript()));
        } catch (const quellmar::IoError& error) {
            std::error_code unknown;
            // absolute with an error_code does not throw, so the report itself cannot fail the
            // stop.
            const std::filesystem::path file = std::filesystem::absolute(error.file(), unknown);
            run_.host.publisher.status("Script gestoppt, " + file.string() +
                                       " nicht geladen: " + error.reason());
        }
    }
}

// Each tick first turns the timer off with the current Taktzeit. Only a path that wants another
// tick turns it on again (afterStep, or dispatch's settle wait), so a tick that fails or ends the
// run leaves it off.
TickResult Interpreter::Timer1Timer() {
    RunState& state = run_.state;
    state.timer = {false, state.Taktzeit};
    // A pending element-info request takes the whole tick, and no script line runs in it.
    if (state.elementInfoPending) {
        state.elementInfoPending = false;
        run_.host.page.serveElementInfo();
        return TickResult::ElementInfo;
    }
    // A mouse abort clears the lines, which sends this tick into the end branch below.
    const bool aborted = watchMouse();
    if (state.Scriptzeilen.empty()) {
        // The end waits for what the last action started, as QUIT does.
        if (!aborted) {
            try {
                if (!ActionAftermath::settled(run_))
                    return TickResult::Waiting;
            } catch (const std::exception& error) {
                abortRun(error.what());
                return TickResult::Failed;
            }
        }
        endRun();
        return aborted ? TickResult::Aborted : TickResult::Ended;
    }
    // A page still logged as awaited is closed before tickLineNumber_ moves on to the next line.
    logAwaitedPage();
    tickLineNumber_ = state.Scriptzeilen.frontNumber();
    awaitedPage_.reset();
    // The waits (and their times in the log) belong to the line they waited for.
    PageWaits::forFrontLine(run_);
    TickResult result = TickResult::Failed;
    try {
        // The front line stays in the list; the handlers remove or rewrite it themselves.
        result = dispatch(ScriptText::toAnsi(ScriptText::trim(state.Scriptzeilen.front())));
    } catch (const std::exception& error) {
        // A failure outside a command (the page gone while it was asked for
        // its document) must not leave the run standing with its timer off.
        abortRun(error.what());
        run_.beginLine({});
        return TickResult::Failed;
    }
    // What comes between ticks shows no line's values, so nothing is hidden in it.
    run_.beginLine({});
    watchForStall(result);
    return result;
}

// Does nothing and returns empty when no run is active, so a second abort changes nothing. The
// message is also kept as lastFailure_.
std::string Interpreter::abortRun(const std::string& reason) {
    if (!run_.state.runActive)
        return {};
    // While the run waits for a page, the line that asked for it is the one that failed.
    const ScriptLines& lines = run_.state.Scriptzeilen;
    // awaitedPage_ holds the number and shown text of the line whose navigation is pending.
    // execute sets it; the next tick and endRun clear it.
    const bool pageLine = awaitedPage_.has_value();
    tickLineNumber_ = pageLine ? awaitedPage_->first : lines.frontNumber();
    const std::string line =
        pageLine ? ScriptText::forMessage(awaitedPage_->second) : frontLineForMessage();
    // The pending page entry is dropped rather than logged as done, because runFailed receives the
    // failure entry instead.
    loadingEntry_.reset();
    std::string message = "Script angehalten in Zeile " + std::to_string(tickLineNumber_) +
                          " (" + line + "): " + reason;
    if (journal_)
        message += journal_->runFailed(entryForFront(line, reason));
    run_.host.publisher.status(message);
    endRun();
    lastFailure_ = message;
    return message;
}

// Gives the trimmed ANSI form that dispatch works on, passed through shownForm, so the message
// shows the line as the run shows it.
std::string Interpreter::frontLineForMessage() const {
    const ScriptLines& lines = run_.state.Scriptzeilen;
    if (lines.empty())
        return {};
    return ScriptText::forMessage(
        run_.shownForm(ScriptText::toAnsi(ScriptText::trim(lines.front()))));
}

void Interpreter::onBeforeNavigate() {
    // Only a running script is paused or resumed: a page the user opens must
    // not start the lines that stand in the editor.
    if (run_.state.runActive)
        run_.state.timer.enabled = !run_.state.switches.WarteAufSeite;
}

// Ends the page wait: the awaited line is logged with its waiting time, and the timer resumes only
// while a run is active.
void Interpreter::onDocumentComplete() {
    logAwaitedPage();
    run_.state.timer.enabled = run_.state.runActive;
}

void Interpreter::onNavigationFailed(const std::string& reason) {
    ActionAftermath::navigationFailed(run_, reason);
}

void Interpreter::onNavigateError() {
    logAwaitedPage();
    run_.state.timer.enabled = run_.state.runActive;
}

// The entry is moved out and reset before logging, so a later call logs nothing twice. waitedMs
// runs from the navigating line's execute until now.
void Interpreter::logAwaitedPage() {
    if (!loadingEntry_)
        return;
    auto [entry, since] = std::move(*loadingEntry_);
    loadingEntry_.reset();
    entry.waitedMs = (run_.host.clock.now() - since).count();
    if (journal_ && journalOpen_)
        journal_->lineDone(entry);
}

// The next tick, after kElementInfoDelayMs, serves the element info instead of running a line.
void Interpreter::requestElementInfo() {
    run_.state.elementInfoPending = true;
    run_.state.timer = {true, kElementInfoDelayMs};
}

void Interpreter::setOpenDialogScript(const std::filesystem::path& script) {
    run_.state.openDialogScript = script;
}

// findIgnoringCase matches the name in any letter case. When it finds nothing, read gets the name
// as given, so its error names that file.
void Interpreter::loadScript(const std::filesystem::path& script) {
    const std::filesystem::path named = run_.resolve(script.string());
    // A missing script is reported under the name it was given.
    run_.state.Scriptzeilen.replace(
        ScriptFile::read(ScriptFile::findIgnoringCase(named).value_or(named)));
    run_.sites.reset(run_.state.Scriptzeilen.toVector());
}

// Mausanker is the cursor at the start; watchMouse aborts once the cursor leaves it while
// Mausabbruch is on.
void Interpreter::beginRun(const std::string& caption) {
    run_.host.publisher.caption(caption + " +++ " + run_.state.AktuelleDomain);
    run_.state.LetzterKlick = run_.host.clock.now();
    run_.state.Mausanker = run_.host.screen.cursorPosition();
    prepareRun(caption);
}

// The setup shared by every start. It closes a previous journal run before opening the new one and
// restores the configured waits. settlePending makes the first page-acting line wait for
// PageWaits::settled.
void Interpreter::prepareRun(const std::string& script) {
    finishJournal();
    run_.state.waits = defaultWaits_;
    run_.state.lineWait = LineWait{};
    run_.state.aftermath = ActionAftermath{};
    // The page may still be busy with whatever showed it before the run.
    run_.state.settlePending = true;
    missed_.clear();
    loadingEntry_.reset();
    run_.state.runStartedAt = run_.host.clock.now();
    setRunActive(true);
    stall_.reset();
    if (journal_) {
        journal_->runStarted(script);
        journalOpen_ = true;
    }
}

void Interpreter::finishJournal() {
    logAwaitedPage();
    if (journal_ && journalOpen_)
        journal_->runEnded();
    journalOpen_ = false;
}

void Interpreter::setRunActive(bool active) {
    run_.state.runActive = active;
    run_.host.publisher.runStateChanged(active);
}

// The lines are left as they are. The caption goes back to the domain alone, without the script
// name.
void Interpreter::endRun() {
    awaitedPage_.reset();
    run_.state.timer.enabled = false;
    finishJournal();
    setRunActive(false);
    run_.host.publisher.caption(run_.state.AktuelleDomain);
}

// Example: with Mausabbruch on, an anchor at (10,10) and the cursor now at (12,10), the lines are
// cleared and true is returned. When Mausposition is empty, this look sets the anchor to the
// cursor, so it never aborts.
bool Interpreter::watchMouse() {
    RunState& state = run_.state;
    const ScreenPoint cursor = run_.host.screen.cursorPosition();
    if (!state.Mausposition)
        state.Mausanker = cursor;
    state.Mausposition = cursor;
    if (cursor == state.Mausanker || !state.switches.Mausabbruch)
        return false;
    state.Scriptzeilen.clear();
    run_.host.publisher.status("Abbruch durch Benutzer");
    return true;
}

// Commands are tried in table order. Placeholders are substituted once, before the first command
// that is not in the Switch phase, so Switch commands see the raw line. The document is checked
// once, before the first NeedsPage command; without a document, NeedsPage commands are skipped and
// only a possible match is noted.
TickResult Interpreter::dispatch(std::string line) {
    bool substituted = false;
    bool pageChecked = false;
    bool hasDocument = true;
    waitedForDocument_ = false;
    pageLineWithoutDocument_ = false;
    run_.beginLine(line);
    for (const Command& command : CommandTable::commands()) {
        if (command.phase != Phase::Switch && !substituted) {
            line = run_.substitutePlaceholders(std::move(line));
            substituted = true;
        }
        if (command.phase == Phase::NeedsPage && !pageChecked) {
            pageChecked = true;
            hasDocument = run_.host.page.hasDocument();
            if (hasDocument)
                run_.state.AktuelleDomain = run_.host.page.domain();
            else
                run_.host.publisher.status(kNoDocument);
            waitedForDocument_ = !hasDocument;
        }
        if (command.phase == Phase::NeedsPage && !hasDocument) {
            pageLineWithoutDocument_ = pageLineWithoutDocument_ || command.matches(line);
            continue;
        }
        if (!command.matches(line))
            continue;
        // A page-acting line waits while the page still settles from the last action. It returns
        // Waiting with the timer on and the line kept in front.
        if (actsOnPage(command, line) && run_.state.settlePending &&
            !PageWaits::settled(run_)) {
            run_.state.timer.enabled = true;
            return TickResult::Waiting;
        }
        // A refusal throws outside execute's try, so Timer1Timer catches it and aborts the run.
        bindPasswordToOwnSites(command, line);
        return execute(command, line);
    }
    return TickResult::NotConsumed;
}

TickResult Interpreter::execute(const Command& command, const std::string& line) {
    try {
        const TickResult result = afterStep(command.handler(run_, line));
        noteEffects(command, line, result);
        // A navigating line's journal entry waits in loadingEntry_ until logAwaitedPage records it
        // with its page wait.
        if (result == TickResult::WaitingForPage) {
            awaitedPage_.emplace(tickLineNumber_, run_.shownLine());
            loadingEntry_.emplace(entryForFront(run_.shownLine(), "navigated"),
                                  run_.host.clock.now());
        } else {
            journalLine(command, result, {});
        }
        return result;
    } catch (const PageGoneError&) {
        // Nothing can go on with a page that is gone: the tick ends the run.
        throw;
    } catch (const std::exception& error) {
        // Stop returns Stopped with the timer left off, which halts the run. Other commands show
        // the error, log it as the line's outcome and go on with the next tick.
        if (command.onError == OnError::Stop) {
            std::string note;
            if (journal_)
                note = journal_->runFailed(entryForFront(run_.shownLine(), error.what()));
            run_.host.dialogs.errorBox(error.what() + note);
            return TickResult::Stopped;
        }
        run_.host.dialogs.errorBox(error.what());
        journalLine(command, TickResult::Executed, error.what());
        run_.state.timer.enabled = true;
        return TickResult::Executed;
    }
}

// A line that puts the handed-over password into a page runs only on a site
// the script opens itself; otherwise the run stops (the tick's failure).
void Interpreter::bindPasswordToOwnSites(const Command& command, const std::string& line) const {
    if (!run_.lineOrigin().handedOver)
        return;
    const bool navigates = command.handler == &PageCommands::address;
    const bool putsIntoPage =
        navigates || command.handler == &PageCommands::FORM ||
        command.handler == &PageCommands::INDEX || command.handler == &PageCommands::EXECFUNC ||
        command.handler == &KeyboardCommands::EINGABE ||
        command.handler == &KeyboardCommands::EINFUEGEN;
    if (!putsIntoPage)
        return;
    // A navigating line is checked against its own address; the other lines are checked against
    // the page's current address.
    const std::string target = navigates ? line : run_.host.page.address();
    if (run_.sites.allows(target))
        return;
    const std::string site = run_.sites.siteOf(target).value_or("eine Seite ohne Adresse");
    throw std::runtime_error("Passwort nicht an " + site +
                             " gegeben: das Script öffnet nur " + run_.sites.ownSites());
}

// A line acts on the page when it is a NeedsPage command other than a script file, a Last-phase
// line holding a ";", or FRAME.
bool Interpreter::actsOnPage(const Command& command, const std::string& line) {
    if (command.phase == Phase::NeedsPage)
        return command.handler != &FlowCommands::scriptFile;
    if (command.phase == Phase::Last)
        return line.find(';') != std::string::npos;
    return command.handler == &PageCommands::FRAME;
}

void Interpreter::noteEffects(const Command& command, const std::string& line,
                              TickResult result) {
    // Only lines that were consumed or that navigate count here.
    if (result != TickResult::Executed && result != TickResult::WaitingForPage)
        return;
    const auto handler = command.handler;
    const bool pageWord = handler == &PageCommands::FORM || handler == &PageCommands::INDEX;
    const std::string word =
        pageWord ? ScriptText::upper(ScriptText::trim(CommandFields::splitThree(line).third)) : "";
    if (handler == &PageCommands::address || handler == &PageCommands::EXECFUNC ||
        handler == &KeyboardCommands::EINGABE || handler == &KeyboardCommands::EINFUEGEN ||
        handler == &ClickLine::run || word == "CLICK" || word == "SUBMIT") {
        run_.state.settlePending = true;
        if (handler == &PageCommands::address)
            ActionAftermath::forget(run_);
        else
            ActionAftermath::actionDone(run_);
    }
    const LineWait& wait = run_.state.lineWait;
    // A line that gave up on a missing element is kept in missed_, except for SUCHE.
    if (wait.active && wait.elementMissing && handler != &SearchCommands::SUCHE)
        missed_.push_back({tickLineNumber_, run_.shownLine()});
}

void Interpreter::journalLine(const Command& command, TickResult result,
                              const std::string& error) {
    if (!journal_ || !journalOpen_)
        return;
    // Quit counts as consumed. Outcomes are chosen in this order: error, navigated, not found,
    // waited, ok.
    const bool consumed = result == TickResult::Executed ||
                          result == TickResult::WaitingForPage || result == TickResult::Quit;
    if (!consumed)
        return;
    std::string outcome = "ok";
    const LineWait& wait = run_.state.lineWait;
    if (!error.empty())
        outcome = error;
    else if (command.handler == &PageCommands::address)
        outcome = "navigated";
    else if (wait.active && wait.elementMissing)
        outcome = "not found";
    else if (wait.active && wait.waitedMs > 0)
        outcome = "waited";
    journal_->lineDone(entryForFront(run_.shownLine(), outcome));
}

JournalEntry Interpreter::entryForFront(const std::string& command,
                                        const std::string& outcome) const {
    const RunState& state = run_.state;
    JournalEntry entry;
    // t counts the clock's ticks since the run started.
    entry.t = (run_.host.clock.now() - state.runStartedAt).count();
    entry.line = tickLineNumber_;
    entry.command = command;
    entry.outcome = maskSecret(outcome);
    entry.waitedMs = state.lineWait.active ? state.lineWait.waitedMs : 0;
    return entry;
}

// The portal password never reaches a log or a message in clear: a text
// made from the line that holds it shows "***" in its place.
std::string Interpreter::maskSecret(std::string text) const {
    return run_.hideLineSecret(text, "***");
}

// Done, Waiting and NotConsumed rearm the timer. WaitForPage leaves it off until
// onDocumentComplete or onNavigateError turns it on, and Quit leaves it off.
TickResult Interpreter::afterStep(Step step) {
    switch (step) {
    case Step::Done:
        run_.state.timer.enabled = true;
        return TickResult::Executed;
    case Step::Waiting:
        run_.state.timer.enabled = true;
        return TickResult::Waiting;
    case Step::NotConsumed:
        run_.state.timer.enabled = true;
        return TickResult::NotConsumed;
    case Step::WaitForPage:
        return TickResult::WaitingForPage;
    case Step::Quit:
        return TickResult::Quit;
    }
    return TickResult::Executed;
}

// A line that waits for a page is not stalled: the status already says so.
void Interpreter::watchForStall(TickResult result) {
    // Any other result, a missing document or an empty list resets the stall watch. Only a line
    // that keeps going unconsumed can raise the notice.
    if (result != TickResult::NotConsumed || waitedForDocument_ ||
        run_.state.Scriptzeilen.empty()) {
        stall_.reset();
        return;
    }
    const ScriptLines& lines = run_.state.Scriptzeilen;
    if (stall_.stalledAt(lines.revision(), run_.host.clock.now()))
        run_.host.publisher.status(kStalled + ("\"" + ScriptText::forMessage(lines.front()) + "\""));
}

std::filesystem::path Interpreter::testScript() const {
    // Test.qks is looked up like any relative script name, in the current folder.
    return run_.resolve(ScriptFile::kTestScript);
}

} // namespace klickrun
