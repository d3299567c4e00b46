/*
 * Each action appends one line of text to log. Page queries answer from public fields the caller
 * sets beforehand. The form and index commands first check pageFailure, which makes exactly one
 * call throw.
 */
#include "klickrun/app/DryRunHost.h"

#include "klickrun/script/PageError.h"

namespace klickrun {

namespace {

// Prefix for the log line of a form or index command: "" stays empty and "f" becomes "f:", giving
// lines like "form f:login,user,bob".
std::string inFrame(const std::string& frame) {
    return frame.empty() ? "" : frame + ":";
}

} // namespace

DryRunHost::DryRunHost(std::string bodyHtml) : html(std::move(bodyHtml)) {}

void DryRunHost::navigate(const std::string& address) {
    log.push_back("navigate " + address);
    pageAddress = address;
    navigationPending = true;
}

void DryRunHost::execScript(const std::string& code, const std::string& language) {
    log.push_back("execute " + code + " (" + language + ")");
}

void DryRunHost::scrollBy(int dx, int dy) {
    log.push_back("scroll " + std::to_string(dx) + "," + std::to_string(dy));
}

bool DryRunHost::setFormElements(const std::string& frame, const std::string& form,
                                 const std::string& element, const std::string& value) {
    // The pending failure is checked before the form lookup, so it throws even for a missing form;
    // a missing form returns false and logs nothing.
    failIfAsked();
    if (missingForms.contains(form))
        return false;
    log.push_back("form " + inFrame(frame) + form + "," + element + "," + value);
    return true;
}

bool DryRunHost::setIndexedElement(const std::string& frame, int index, const std::string& value) {
    failIfAsked();
    // With the default elementCount of 1000, indexes 0 to 999 succeed, while 1000 or -1 return
    // false without a log line.
    if (index < 0 || index >= elementCount)
        return false;
    log.push_back("index " + inFrame(frame) + std::to_string(index) + "," + value);
    return true;
}

void DryRunHost::failIfAsked() {
    if (!pageFailure)
        return;
    // The text is copied and the failure cleared before the throw, so only the next command fails
    // and the one after it succeeds.
    const std::string failure = *pageFailure;
    pageFailure.reset();
    throw PageError(failure);
}

void DryRunHost::serveElementInfo() {
    log.push_back("element info");
}

void DryRunHost::click(ScreenPoint point, MouseButton button) {
    // Any button other than Left is logged as a right click.
    cursor = point;
    log.push_back(std::string(button == MouseButton::Left ? "click " : "right click ") +
                  std::to_string(point.x) + "," + std::to_string(point.y));
}

void DryRunHost::sendKey(bool press, int keyCode) {
    log.push_back(std::string(press ? "key down " : "key up ") + std::to_string(keyCode));
}

// A US layout for letters, digits and the blank: enough to see what EINFUEGEN: types.
std::optional<int> DryRunHost::keyScan(std::string_view character) const {
    constexpr int kShift = 0x100;
    // Text longer than one byte, including a multi-byte UTF-8 character, has no key.
    if (character.size() != 1)
        return std::nullopt;
    const char c = character.front();
    // A lower-case letter gives the upper-case code without shift ('b' gives 66); an upper-case
    // letter adds the shift bit ('B' gives 0x100 | 66 = 322).
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    if (c >= 'A' && c <= 'Z')
        return kShift | c;
    if ((c >= '0' && c <= '9') || c == ' ')
        return c;
    return std::nullopt;
}

void DryRunHost::messageBox(const std::string& text) {
    log.push_back("message " + text);
}

std::optional<std::string> DryRunHost::inputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& defaultText) {
    // Without a queued answer the default text is the answer; a queued nullopt is passed on as a
    // cancel and logged as "(cancelled)".
    std::optional<std::string> answer = defaultText;
    if (!inputAnswers.empty()) {
        answer = inputAnswers.front();
        inputAnswers.pop_front();
    }
    log.push_back("input " + caption + ": " + prompt + " -> " + answer.value_or("(cancelled)"));
    return answer;
}

void DryRunHost::messageWindow(const std::string& text) {
    log.push_back("window " + text);
}

void DryRunHost::errorBox(const std::string& text) {
    log.push_back("error " + text);
}

void DryRunHost::variableChanged(Variable variable, const std::string& text) {
    log.push_back(std::string("publish ") + variableName(variable) + "=" + text);
}

void DryRunHost::label(const std::string& text) {
    labelText = text;
    log.push_back("label " + text);
}

void DryRunHost::quit() {
    quitRequested = true;
    log.push_back("quit");
}

} // namespace klickrun
