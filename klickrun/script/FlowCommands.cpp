/*
 * Handlers for lines that steer the run rather than the page. Each reads its argument after the
 * colon or a fixed prefix, edits the run's line list and returns a Step: it removes the front
 * line, rewrites it, clears the list, or replaces it with another script's lines. The Step says
 * whether the line is done, must be tried again on the next tick, or ends the run. WARTEZEIT
 * counts itself down by rewriting its own line, and QUIT and scriptFile wait until the last action
 * has settled. The two condition commands share holds and takeBranch to drop one of the two lines
 * that follow them.
 */
#include "klickrun/script/FlowCommands.h"

#include "common/TextFile.h"
#include "klickrun/script/ActionAftermath.h"
#include "klickrun/script/NumberFormat.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptFile.h"
#include "klickrun/script/ScriptText.h"
#include "klickrun/script/WaitBoundsText.h"

#include <compare>

namespace klickrun {

namespace {

// TIMERTEMPO falls back to this interval when its argument is not a number or is negative.
constexpr int kDefaultTaktzeit = 100;

// Maps an operator text to a test of the ordering. An unknown operator gives false, so the second
// branch line runs. An unordered result satisfies only "<>" and "!=". Example: "<=" with ZAHL1 2
// and ZAHL2 3 gives less, so the result is true.
bool holds(std::string_view op, std::partial_ordering order) {
    if (op == ">")
        return order == std::partial_ordering::greater;
    if (op == "=")
        return order == std::partial_ordering::equivalent;
    if (op == "<")
        return order == std::partial_ordering::less;
    if (op == "<=")
        return order == std::partial_ordering::less || order == std::partial_ordering::equivalent;
    if (op == ">=")
        return order == std::partial_ordering::greater ||
               order == std::partial_ordering::equivalent;
    if (op == "<>" || op == "!=")
        return order != std::partial_ordering::equivalent;
    return false;
}

// The command's line goes; then one of the two branch lines behind it.
Step takeBranch(RunContext& run, bool condition) {
    // Once the front line is removed, index 0 is the first branch line and index 1 the second. A
    // true condition removes the second, so the first runs next.
    run.lines().removeFront();
    run.lines().removeAt(condition ? 1 : 0);
    return Step::Done;
}

// Texts compare by their ANSI character codes (std::string compares bytes unsigned).
std::partial_ordering compareTexts(const std::string& left, const std::string& right) {
    const std::string a = quellmar::TextFile::utf8ToWindows1252(left);
    const std::string b = quellmar::TextFile::utf8ToWindows1252(right);
    return a.compare(b) <=> 0;
}

} // namespace

// "WARTEZEIT:n" takes n ticks in all. Each tick with n above 1 rewrites the line to n−1 and
// returns Waiting, so "WARTEZEIT:3" runs as 3, then 2, then 1, and the 1 removes the line.
Step FlowCommands::WARTEZEIT(RunContext& run, const std::string& line) {
    const int ticks = NumberFormat::parseIntOrThrow(ScriptText::afterFirst(line, ':'));
    // Tested before counting down, so the smallest integer cannot overflow.
    if (ticks <= 1) {
        run.lines().removeFront();
        return Step::Done;
    }
    run.lines().setFront("WARTEZEIT:" + std::to_string(ticks - 1));
    return Step::Waiting;
}

Step FlowCommands::TIMERTEMPO(RunContext& run, const std::string& line) {
    const std::optional<int> interval = NumberFormat::parseInt(ScriptText::afterFirst(line, ':'));
    // A negative interval would stop the timer for weeks: it counts as no number.
    run.state.Taktzeit = interval && *interval >= 0 ? *interval : kDefaultTaktzeit;
    run.lines().removeFront();
    return Step::Done;
}

Step FlowCommands::WARTEGRENZE(RunContext& run, const std::string& line) {
    // The current bounds go in as the base that the parse starts from.
    run.state.waits = WaitBoundsText::parse(ScriptText::afterFirst(line, ':'), run.state.waits);
    run.lines().removeFront();
    return Step::Done;
}

Step FlowCommands::ERROR(RunContext& run, const std::string& line) {
    const std::string text = ScriptText::afterFirst(line, ':');
    if (!text.empty())
        run.host.dialogs.messageBox(text);
    // Emptying the list makes the next tick take Timer1Timer's end branch, which ends the run once
    // the last action has settled.
    run.lines().clear();
    return Step::Done;
}

Step FlowCommands::QUIT(RunContext& run, const std::string&) {
    // Waiting keeps QUIT in front, so it is tried again on each tick until the last action has
    // settled.
    if (!ActionAftermath::settled(run))
        return Step::Waiting;
    run.lines().removeFront();
    run.host.window.quit();
    return Step::Quit;
}

Step FlowCommands::BEDINGUNG(RunContext& run, const std::string& line) {
    // Drops the fixed-length command prefix; the trimmed rest is the operator.
    const std::string op(ScriptText::trim(ScriptText::dropChars(line, 10)));
    const ScriptVariables& v = run.variables();
    return takeBranch(run, holds(op, v.ZAHL1 <=> v.ZAHL2));
}

Step FlowCommands::BEDINGUNGTEXT(RunContext& run, const std::string& line) {
    const std::string op(ScriptText::trim(ScriptText::dropChars(line, 14)));
    const ScriptVariables& v = run.variables();
    return takeBranch(run, holds(op, compareTexts(v.TEXT1, v.TEXT2)));
}

Step FlowCommands::scriptFile(RunContext& run, const std::string& line) {
    const std::optional<std::filesystem::path> script =
        ScriptFile::findIgnoringCase(run.resolve(line));
    // NotConsumed tells the tick that the line named no script file; repeated NotConsumed results
    // feed the stall notice.
    if (!script)
        return Step::NotConsumed;
    if (!ActionAftermath::settled(run))
        return Step::Waiting;
    const std::vector<std::string> lines = ScriptFile::read(*script);
    // The new script's lines join the sites the handed-over password may go to before they replace
    // the remaining lines.
    run.sites.add(lines);
    run.lines().replace(lines);
    return Step::Done;
}

} // namespace klickrun
