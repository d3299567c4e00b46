#include "klickrun/script/PageCommands.h"

#include "klickrun/script/CommandFields.h"
#include "klickrun/script/ControlSetter.h"
#include "klickrun/script/PageWaits.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"
#include "klickrun/script/SecretMask.h"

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

// A target that is not there or not usable yet is waited for, up to the
// element bound; then the line runs as it is and fails as without waiting.
Step controlSetzen(RunContext& run, const std::string& line) {
    const FileChoice fileChoice(run.host.page, run.lineOrigin().mayNameAFile());
    const CommandFields fields = CommandFields::splitThree(line);
    const std::string& frame = run.state.AktuellerFrame;
    ControlSetter setter(run.host.page, run.host.dialogs, run.host.publisher, run.host.window);
    if (PageWaits::elementWaitOn(run)) {
        const std::optional<ElementReadiness> readiness =
            setter.ControlSetzenWhenReady(frame, fields.first, fields.second, fields.third);
        if (readiness == ElementReadiness::Ready) {
            PageWaits::elementWaitEnded(run);
            run.lines().removeFront();
            return Step::Done;
        }
        if (readiness && PageWaits::keepWaitingForElement(
                             run, PageWaits::describeMissing(*readiness, frame, fields.first,
                                                             fields.second)))
            return Step::Waiting;
        PageWaits::elementWaitEnded(run);
    }
    setter.ControlSetzen(frame, fields.first, fields.second, fields.third,
                         PageWaits::waitedNote(run));
    run.lines().removeFront();
    return Step::Done;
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
