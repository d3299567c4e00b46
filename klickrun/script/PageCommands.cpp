#include "klickrun/script/PageCommands.h"

#include "klickrun/script/CommandFields.h"
#include "klickrun/script/ControlSetter.h"
#include "klickrun/script/PageError.h"
#include "klickrun/script/PageWaits.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"
#include "klickrun/script/SecretMask.h"

#include <cctype>
#include <string_view>

namespace klickrun {

namespace {

// Only a path written in the script or given on the command line names a
// file to upload, for as long as the line runs.
class FileChoice {
public:
    FileChoice(Page& page, bool allowed) : page_(page) { page_.setFileChoiceAllowed(allowed); }
    ~FileChoice() { page_.setFileChoiceAllowed(true); }
    FileChoice(const FileChoice&) = delete;
    FileChoice& operator=(const FileChoice&) = delete;

private:
    Page& page_;
};

bool isClick(const std::string& value) {
    return ScriptText::upper(ScriptText::trim(value)) == "CLICK";
}

// A click through the input device moves the mouse: the run's mouse watch
// starts again from there, as after a click line.
void anchorMouseAfterClick(RunContext& run) {
    run.state.Mausanker = run.host.screen.cursorPosition();
    run.state.Mausposition = run.state.Mausanker;
}

// A target that is not there, not usable, still moving or covered yet is
// waited for, up to the element bound; then the line runs as it is and
// fails as without waiting. A click on a target that stays covered fails
// naming what covers it: a click there would hit the cover.
Step controlSetzen(RunContext& run, const std::string& line) {
    const FileChoice fileChoice(run.host.page, run.lineOrigin().mayNameAFile());
    const CommandFields fields = CommandFields::splitThree(line);
    const std::string& frame = run.state.AktuellerFrame;
    ControlSetter setter(run.host.page, run.host.dialogs, run.host.publisher, run.host.window);
    const bool click = isClick(fields.third);
    if (PageWaits::elementWaitOn(run)) {
        LineWait& wait = PageWaits::forFrontLine(run);
        if (click && run.switches().Vordergrund && !wait.broughtToFront) {
            wait.broughtToFront = true;
            run.host.screen.bringToFront();
        }
        const std::optional<ElementReadiness> readiness =
            setter.ControlSetzenWhenReady(frame, fields.first, fields.second, fields.third);
        if (readiness == ElementReadiness::Ready) {
            PageWaits::elementWaitEnded(run);
            if (click)
                anchorMouseAfterClick(run);
            run.lines().removeFront();
            return Step::Done;
        }
        const std::string cover = run.host.page.coveringElement();
        if (readiness && PageWaits::keepWaitingForElement(
                             run, PageWaits::describeMissing(*readiness, frame, fields.first,
                                                             fields.second, cover)))
            return Step::Waiting;
        PageWaits::elementWaitEnded(run);
        if (readiness == ElementReadiness::Covered)
            throw PageError("Element " + fields.second + " verdeckt von " + cover);
        // Only a click through the input device waits for its element to
        // hold still: one that keeps running away is not clicked by script
        // instead, the page would see no user's click.
        if (readiness == ElementReadiness::Moving)
            throw PageError("Element " + fields.second + " bewegt sich" +
                            PageWaits::waitedNote(run));
    }
    setter.ControlSetzen(frame, fields.first, fields.second, fields.third,
                         PageWaits::waitedNote(run));
    run.lines().removeFront();
    return Step::Done;
}

// The dotted name a call begins with ("lotto.spielen(3)"), or nothing.
std::string calledFunction(const std::string& code) {
    const std::string_view text = ScriptText::trim(code);
    std::size_t end = 0;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                 text[end] == '_' || text[end] == '$' || text[end] == '.'))
        ++end;
    const std::string_view rest = ScriptText::trim(text.substr(end));
    if (end == 0 || rest.empty() || rest.front() != '(' ||
        std::isdigit(static_cast<unsigned char>(text.front())))
        return {};
    return std::string(text.substr(0, end));
}

// A page that defines its functions after load is waited for, up to the
// element bound; then the call runs and fails as without waiting.
bool waitsForFunction(RunContext& run, const std::string& code) {
    const std::string name = calledFunction(code);
    if (name.empty() || !PageWaits::elementWaitOn(run))
        return false;
    if (!run.host.page.hasFunction(name) &&
        PageWaits::keepWaitingForElement(run, "Funktion " + name))
        return true;
    PageWaits::elementWaitEnded(run);
    return false;
}

} // namespace

Step PageCommands::FRAME(RunContext& run, const std::string& line) {
    const std::string name = ScriptText::afterFirst(line, ':');
    if (!name.empty())
        run.state.AktuellerFrame = name;
    run.lines().removeFront();
    return Step::Done;
}

Step PageCommands::address(RunContext& run, const std::string& line) {
    std::string target = line;
    ScriptText::replaceAll(target, "&amp;", "&");
    std::string shown = run.hideLineSecret(target, SecretMask(run.variables().TEXT2).dots());
    run.lines().removeFront();
    run.host.page.navigateShowing(target, shown);
    return run.switches().WarteAufSeite ? Step::WaitForPage : Step::Done;
}


Step PageCommands::EXECFUNC(RunContext& run, const std::string& line) {
    const CommandFields fields = CommandFields::splitTwo(line);
    if (waitsForFunction(run, fields.first))
        return Step::Waiting;
    run.testMessage("EXECFUNC:" + fields.first + "=>" + fields.second);
    run.host.page.execScript(fields.first, fields.second);
    run.lines().removeFront();
    return Step::Done;
}

Step PageCommands::INDEX(RunContext& run, const std::string& line) {
    return controlSetzen(run, line);
}

Step PageCommands::FORM(RunContext& run, const std::string& line) {
    return controlSetzen(run, line);
}

} // namespace klickrun
