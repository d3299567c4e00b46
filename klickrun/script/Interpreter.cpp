#include "klickrun/script/Interpreter.h"

#include "klickrun/script/CommandTable.h"
#include "klickrun/script/ScriptFile.h"
#include "klickrun/script/ScriptText.h"

namespace klickrun {

namespace {

constexpr const char* kNoDocument =
    "Laden Sie zuerst ein Seite oder verwenden Sie ein anderes Script";
constexpr const char* kStalled = "Script wartet auf Zeile: ";

} // namespace

Interpreter::Interpreter(const Host& host, const EngineSettings& settings) : run_(host, settings) {}

void Interpreter::startFromExecute(const std::filesystem::path& script) {
    loadScript(script);
    run_.host.window.setEditorVisible(true);
    run_.state.openDialogScript = script;
    run_.host.publisher.status("Script " + script.string() + " gestartet");
    run_.state.Mausposition = run_.host.screen.cursorPosition();
    beginRun(script.filename().string());
    run_.state.timer = {true, kFirstTickMs};
}

void Interpreter::startFromCommandLine(const std::filesystem::path& script) {
    loadScript(script);
    run_.host.publisher.status("Script " + script.string() + " gestartet");
    run_.state.Mausposition.reset();
    beginRun(script.filename().string());
    run_.state.timer = {true, kFirstTickMs};
}

void Interpreter::startFromScheduler(const std::filesystem::path& script) {
    loadScript(script);
    run_.host.window.setEditorVisible(true);
    run_.state.openDialogScript = script;
    run_.state.Mausposition = run_.host.screen.cursorPosition();
    beginRun(script.stem().string());
    run_.state.timer.enabled = true;
}

void Interpreter::startTest() {
    ScriptFile::write(testScript(), run_.state.Scriptzeilen.toVector());
    run_.host.publisher.status("Script nach Test.qks gespeichert");
    run_.host.publisher.status("Test gestartet");
    run_.host.window.setEditorVisible(true);
    run_.state.LetzterKlick = run_.host.clock.now();
    run_.state.Mausposition.reset();
    setRunActive(true);
    stall_.reset();
    run_.state.timer = {true, run_.state.Taktzeit};
}

void Interpreter::stop() {
    run_.state.timer.enabled = false;
    setRunActive(false);
    // Restores the script as it was before a test run, whatever run was stopped.
    if (std::error_code ignored; std::filesystem::exists(testScript(), ignored))
        run_.state.Scriptzeilen.replace(ScriptFile::read(testScript()));
}

TickResult Interpreter::Timer1Timer() {
    RunState& state = run_.state;
    state.timer = {false, state.Taktzeit};
    if (state.elementInfoPending) {
        state.elementInfoPending = false;
        run_.host.page.serveElementInfo();
        return TickResult::ElementInfo;
    }
    const bool aborted = watchMouse();
    if (state.Scriptzeilen.empty()) {
        endRun();
        return aborted ? TickResult::Aborted : TickResult::Ended;
    }
    const TickResult result =
        dispatch(ScriptText::toAnsi(ScriptText::trim(state.Scriptzeilen.front())));
    watchForStall(result);
    return result;
}

void Interpreter::onBeforeNavigate() {
    // Only a running script is paused or resumed: a page the user opens must
    // not start the lines that stand in the editor.
    if (run_.state.runActive)
        run_.state.timer.enabled = !run_.state.switches.WarteAufSeite;
}

void Interpreter::onDocumentComplete() {
    run_.state.timer.enabled = run_.state.runActive;
}

void Interpreter::onNavigateError() {
    run_.state.timer.enabled = run_.state.runActive;
}

void Interpreter::requestElementInfo() {
    run_.state.elementInfoPending = true;
    run_.state.timer = {true, kElementInfoDelayMs};
}

void Interpreter::setOpenDialogScript(const std::filesystem::path& script) {
    run_.state.openDialogScript = script;
}

void Interpreter::loadScript(const std::filesystem::path& script) {
    const std::filesystem::path named = run_.resolve(script.string());
    // A missing script is reported under the name it was given.
    run_.state.Scriptzeilen.replace(
        ScriptFile::read(ScriptFile::findIgnoringCase(named).value_or(named)));
}

void Interpreter::beginRun(const std::string& caption) {
    run_.host.publisher.caption(caption + " +++ " + run_.state.AktuelleDomain);
    run_.state.LetzterKlick = run_.host.clock.now();
    run_.state.Mausanker = run_.host.screen.cursorPosition();
    setRunActive(true);
    stall_.reset();
}

void Interpreter::setRunActive(bool active) {
    run_.state.runActive = active;
    run_.host.publisher.runStateChanged(active);
}

void Interpreter::endRun() {
    run_.state.timer.enabled = false;
    setRunActive(false);
    run_.host.publisher.caption(run_.state.AktuelleDomain);
}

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

TickResult Interpreter::dispatch(std::string line) {
    bool substituted = false;
    bool pageChecked = false;
    bool hasDocument = true;
    waitedForDocument_ = false;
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
        if (command.phase == Phase::NeedsPage && !hasDocument)
            continue;
        if (command.matches(line))
            return execute(command, line);
    }
    return TickResult::NotConsumed;
}

TickResult Interpreter::execute(const Command& command, const std::string& line) {
    try {
        return afterStep(command.handler(run_, line));
    } catch (const std::exception& error) {
        run_.host.dialogs.errorBox(error.what());
        if (command.onError == OnError::Stop)
            return TickResult::Stopped;
        run_.state.timer.enabled = true;
        return TickResult::Executed;
    }
}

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
    if (result != TickResult::NotConsumed || waitedForDocument_ ||
        run_.state.Scriptzeilen.empty()) {
        stall_.reset();
        return;
    }
    const ScriptLines& lines = run_.state.Scriptzeilen;
    if (stall_.stalledAt(lines.revision(), run_.host.clock.now()))
        run_.host.publisher.status(kStalled + ("\"" + lines.front() + "\""));
}

std::filesystem::path Interpreter::testScript() const {
    return run_.resolve(ScriptFile::kTestScript);
}

} // namespace klickrun
