/*
 * Implements the variable commands: SET lines take the value after the nine-character command,
 * INPUTBOX lines take the answer of an input box. A text gets an origin, the line's own for SET
 * and user plus the line's for an answer, while a number is parsed by the run's number reader,
 * which throws on bad text.
 */
#include "klickrun/script/VariableCommands.h"

#include "klickrun/script/CommandFields.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"

namespace klickrun {

namespace {

// All four SET commands share this length, so "SETTEXT1=abc" leaves "abc".
constexpr std::size_t kSetCommandLength = 9; // "SETTEXT1=", "SETZAHL1="

Step setText(RunContext& run, const std::string& line, Variable variable) {
    const std::string value = ScriptText::dropChars(line, kSetCommandLength);
    // The value set into TEXT2 is the password: the line shows and logs it hidden.
    if (variable == Variable::TEXT2)
        run.hideValueOfLine(value);
    run.setText(variable, value, run.lineOrigin());
    run.showTextsChanged();
    run.lines().removeFront();
    return Step::Done;
}

Step setNumber(RunContext& run, const std::string& line, Variable variable) {
    const double value =
        VariableCommands::readSetValue(run, ScriptText::dropChars(line, kSetCommandLength));
    run.setNumber(variable, value);
    run.showNumbersChanged();
    run.lines().removeFront();
    return Step::Done;
}

// The answer of the input box, or its default when the user cancels.
std::string ask(RunContext& run, const std::string& line) {
    const CommandFields fields = CommandFields::splitThree(line);
    // A cancelled box yields the third field, so cancelling gives the same value as accepting the
    // default.
    return run.host.dialogs.inputBox("Eingabe", fields.second, fields.third).value_or(fields.third);
}

Step askText(RunContext& run, const std::string& line, Variable variable) {
    TextOrigin origin = TextOrigin::user();
    // OR-ing in the line's origin keeps any mark the line itself carries alongside fromUser.
    origin |= run.lineOrigin();
    run.setText(variable, ask(run, line), origin);
    run.lines().removeFront();
    return Step::Done;
}

Step askNumber(RunContext& run, const std::string& line, Variable variable) {
    // Unlike askText, no origin is recorded for a number.
    run.setNumber(variable, run.numbers.parseOrThrow(ask(run, line)));
    run.lines().removeFront();
    return Step::Done;
}

} // namespace

double VariableCommands::readSetValue(RunContext& run, std::string value) {
    // Only the first "." goes: "1.234,5" becomes "1234,5", while a second point stays.
    ScriptText::removeFirst(value, '.', 1);
    // With a comma the value is a decimal number and is parsed as it stands; without one it goes
    // through ausrechnen first.
    if (value.find(',') == std::string::npos)
        value = run.ausrechnen(value);
    return run.numbers.parseOrThrow(value);
}

Step VariableCommands::SETTEXT1(RunContext& run, const std::string& line) {
    return setText(run, line, Variable::TEXT1);
}
Step VariableCommands::SETTEXT2(RunContext& run, const std::string& line) {
    return setText(run, line, Variable::TEXT2);
}
Step VariableCommands::SETZAHL1(RunContext& run, const std::string& line) {
    return setNumber(run, line, Variable::ZAHL1);
}
Step VariableCommands::SETZAHL2(RunContext& run, const std::string& line) {
    return setNumber(run, line, Variable::ZAHL2);
}
Step VariableCommands::INPUTBOX_T1(RunContext& run, const std::string& line) {
    return askText(run, line, Variable::TEXT1);
}
Step VariableCommands::INPUTBOX_T2(RunContext& run, const std::string& line) {
    return askText(run, line, Variable::TEXT2);
}
Step VariableCommands::INPUTBOX_Z1(RunContext& run, const std::string& line) {
    return askNumber(run, line, Variable::ZAHL1);
}
Step VariableCommands::INPUTBOX_Z2(RunContext& run, const std::string& line) {
    return askNumber(run, line, Variable::ZAHL2);
}

} // namespace klickrun
