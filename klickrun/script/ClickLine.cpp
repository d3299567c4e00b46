#include "klickrun/script/ClickLine.h"

#include "klickrun/script/Calculator.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"

#include <chrono>

namespace klickrun {

namespace {

bool delayHasPassed(RunContext& run, const std::string& line) {
    const double seconds = run.numbers.parseOrThrow(ScriptText::beforeFirst(line, ';'));
    const auto elapsed = run.host.clock.now() - run.state.LetzterKlick;
    return std::chrono::duration<double>(elapsed).count() >= seconds;
}

// The coordinates see their own substitution of [ZAHL1] and [ZAHL2] on the
// raw line, so a number set since the tick began is used.
std::string coordinates(RunContext& run) {
    std::string rest = ScriptText::afterFirst(ScriptText::trim(run.lines().front()), ';');
    ScriptText::replaceFirst(rest, "[ZAHL1]", run.numbers.format(run.variables().ZAHL1));
    ScriptText::replaceFirst(rest, "[ZAHL2]", run.numbers.format(run.variables().ZAHL2));
    return rest;
}

void clickAt(RunContext& run, ScreenPoint point) {
    run.state.Mausanker = point;
    if (run.switches().Vordergrund)
        run.host.screen.bringToFront();
    run.host.screen.click(point,
                          run.switches().Linkshaender ? MouseButton::Right : MouseButton::Left);
    run.state.Mausposition = run.state.Mausanker;
}

Step perform(RunContext& run, const std::string& line) {
    if (!delayHasPassed(run, line))
        return Step::Waiting;
    const std::string rest = coordinates(run);
    const int x = std::stoi(run.ausrechnen(ScriptText::beforeFirst(rest, ';')));
    run.state.LetzterKlick = run.host.clock.now();
    if (x >= 0) {
        const std::string behindX = ScriptText::afterFirst(rest, ';');
        const std::size_t end = behindX.find(';');
        const int y = std::stoi(run.ausrechnen(behindX.substr(0, end)));
        clickAt(run, {x, y});
    }
    run.lines().removeFront();
    return Step::Done;
}

} // namespace

Step ClickLine::run(RunContext& run, const std::string& line) {
    if (line.find(';') == std::string::npos)
        return Step::NotConsumed;
    try {
        return perform(run, line);
    } catch (const std::exception&) {
        // A delay or coordinate that is no number keeps the line first; the
        // user sees it stand in the editor and stops the run.
        return Step::NotConsumed;
    }
}

} // namespace klickrun
