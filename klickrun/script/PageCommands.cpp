#include "klickrun/script/PageCommands.h"

#include "klickrun/script/CommandFields.h"
#include "klickrun/script/ControlSetter.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"

namespace klickrun {

namespace {

Step controlSetzen(RunContext& run, const std::string& line) {
    const CommandFields fields = CommandFields::splitThree(line);
    ControlSetter(run.host.page, run.host.dialogs, run.host.publisher, run.host.window)
        .ControlSetzen(run.state.AktuellerFrame, fields.first, fields.second, fields.third);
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
    run.lines().removeFront();
    run.host.page.navigate(target);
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
