/*
 * Holds the state of a run and the host interfaces it acts through, and keeps the password out of
 * what is shown. Setting a variable records its origin, refreshes hidden_ (the password copies
 * plus the current line's secret) and publishes the value. The publisher and dialogs in host are
 * masked wrappers given hidden_. substitutePlaceholders starts each line: it fills in real values
 * for the page, gathers the origins of the variables used into lineOrigin_, and keeps a form with
 * "***" for display.
 */
#include "klickrun/script/RunContext.h"

#include "klickrun/script/Calculator.h"
#include "klickrun/script/Placeholders.h"
#include "klickrun/script/ScriptText.h"
#include "klickrun/script/SecretMask.h"

namespace klickrun {

// host gets the masked publisher and dialogs in place of the given ones; the other interfaces are
// passed on as they are.
RunContext::RunContext(const Host& hostInterfaces, const EngineSettings& settings)
    : maskedPublisher_(hostInterfaces.publisher, hidden_),
      maskedDialogs_(hostInterfaces.dialogs, hidden_), host{hostInterfaces.page,
                                                            hostInterfaces.screen,
                                                            maskedDialogs_,
                                                            hostInterfaces.clock,
                                                            maskedPublisher_,
                                                            hostInterfaces.window},
      numbers(settings.decimalSeparator),
      sites(settings.registrableDomains, settings.addressReader),
      currentFolder_(settings.currentFolder) {}

void RunContext::setText(Variable variable, std::string value, TextOrigin origin) {
    const bool first = variable == Variable::TEXT1;
    (first ? state.variables.TEXT1 : state.variables.TEXT2) = std::move(value);
    (first ? state.origins.TEXT1 : state.origins.TEXT2) = origin;
    // refreshHidden runs before publish, so hidden_ already lists a new password copy when the
    // change goes out.
    refreshHidden();
    publish(variable);
}

void RunContext::setNumber(Variable variable, double value) {
    const bool first = variable == Variable::ZAHL1;
    (first ? state.variables.ZAHL1 : state.variables.ZAHL2) = value;
    (first ? state.origins.ZAHL1 : state.origins.ZAHL2) = lineOrigin_;
    refreshHidden();
    publish(variable);
}

void RunContext::publish(Variable variable) {
    const ScriptVariables& v = state.variables;
    switch (variable) {
    // Any program of the session reads the items: a handed-over password is
    // served as an empty text.
    case Variable::TEXT1:
        return host.publisher.variableChanged(
            variable, state.origins.TEXT1.handedOver ? std::string() : v.TEXT1);
    case Variable::TEXT2:
        return host.publisher.variableChanged(
            variable, state.origins.TEXT2.handedOver ? std::string() : v.TEXT2);
    case Variable::ZAHL1:
        return host.publisher.variableChanged(
            variable, state.origins.ZAHL1.handedOver ? std::string() : numbers.format(v.ZAHL1));
    case Variable::ZAHL2:
        return host.publisher.variableChanged(
            variable, state.origins.ZAHL2.handedOver ? std::string() : numbers.format(v.ZAHL2));
    }
}

void RunContext::showTextsChanged() {
    const ScriptVariables& v = state.variables;
    // TEXT2 is always shown as dots here, whatever its origin.
    host.publisher.label("T1:" + v.TEXT1 + "  T2:" + SecretMask(v.TEXT2).dots() + "  Z1:" + numbers.format(v.ZAHL1) +
                         "  Z2:" + numbers.format(v.ZAHL2));
    // The caption is the data-exchange topic, so clients find the values
    // under the script's name.
    if (state.openDialogScript) {
        host.publisher.caption(state.openDialogScript->filename().string());
        host.publisher.applicationTitle("klickrun");
    }
}

void RunContext::showNumbersChanged() {
    const ScriptVariables& v = state.variables;
    host.publisher.label("Z1:" + numbers.format(v.ZAHL1) + "  Z2:" + numbers.format(v.ZAHL2));
}

std::string RunContext::ausrechnen(std::string_view expression) {
    std::string result = Calculator::Ausrechnen(expression);
    testMessage(result + " => diese Zahl wurde berechnet!");
    return result;
}

void RunContext::testMessage(const std::string& text) {
    if (state.switches.Testmodus)
        host.dialogs.messageBox(text);
}

void RunContext::TasteSenden(int message, int key) {
    // The first argument is true only for message 256, and only the low 16 bits of key are passed.
    host.screen.sendKey(message == 256, key & 0xFFFF);
}

void RunContext::beginLine(const std::string& line) {
    shownLine_ = line;
    lineOrigin_ = {};
    lineSecret_.clear();
    refreshHidden();
}

std::string RunContext::substitutePlaceholders(std::string line) {
    beginLine(line);
    // A line without "[" holds no placeholder: it is run and shown as written, with an empty
    // origin.
    if (line.find('[') == std::string::npos)
        return line;
    const ScriptVariables& v = state.variables;
    std::vector<Placeholders::Placed> placed;
    std::string result = placeholdersWith(false).replaceFirstOfEach(line, &placed);
    for (const Placeholders::Placed& value : placed) {
        // Only the placeholders actually put in count: a line using [TEXT1] and [ZAHL2] gets the
        // union of those two origins.
        if (value.placeholder == "[TEXT1]")
            lineOrigin_ |= state.origins.TEXT1;
        if (value.placeholder == "[ZAHL1]")
            lineOrigin_ |= state.origins.ZAHL1;
        if (value.placeholder == "[ZAHL2]")
            lineOrigin_ |= state.origins.ZAHL2;
        if (value.placeholder == "[TEXT2]") {
            lineOrigin_ |= state.origins.TEXT2;
            // The TEXT2 value used becomes the line's secret and is masked in output even when
            // TEXT2 is no password copy.
            lineSecret_ = v.TEXT2;
        }
    }
    refreshHidden();
    // The shown form is built from the line as written, with TEXT2 and password copies as "***"
    // and the other values as they are.
    shownLine_ = shownForm(line);
    return result;
}

std::string RunContext::shownForm(const std::string& line) const {
    if (line.find('[') == std::string::npos)
        return line;
    return placeholdersWith(true).replaceFirstOfEach(line);
}

bool RunContext::isPasswordCopy(Variable variable) const {
    switch (variable) {
    case Variable::TEXT1:
        return state.origins.TEXT1.handedOver;
    case Variable::TEXT2:
        return state.origins.TEXT2.handedOver;
    case Variable::ZAHL1:
        return state.origins.ZAHL1.handedOver;
    case Variable::ZAHL2:
        return state.origins.ZAHL2.handedOver;
    }
    return false;
}

std::vector<std::string> RunContext::passwordCopies() const {
    const ScriptVariables& v = state.variables;
    std::vector<std::string> copies;
    const auto add = [&](Variable variable, std::string value) {
        if (isPasswordCopy(variable) && !value.empty())
            copies.push_back(std::move(value));
    };
    add(Variable::TEXT1, v.TEXT1);
    add(Variable::TEXT2, v.TEXT2);
    // Numbers are listed in their formatted form, the text in which they would appear in a line or
    // request.
    add(Variable::ZAHL1, numbers.format(v.ZAHL1));
    add(Variable::ZAHL2, numbers.format(v.ZAHL2));
    return copies;
}

void RunContext::refreshHidden() {
    // Rebuilt whole each time, so a value that stopped being a copy is no longer hidden.
    hidden_ = passwordCopies();
    if (!lineSecret_.empty())
        hidden_.push_back(lineSecret_);
}

// `hidden`: "***" for TEXT2 and for every copy of the password.
Placeholders RunContext::placeholdersWith(bool hidden) const {
    const ScriptVariables& v = state.variables;
    const auto value = [&](Variable variable, std::string text) {
        const bool secret = variable == Variable::TEXT2 || isPasswordCopy(variable);
        return hidden && secret ? std::string("***") : text;
    };
    Placeholders placeholders;
    placeholders.add("[TEXT1]", value(Variable::TEXT1, v.TEXT1));
    placeholders.add("[TEXT2]", value(Variable::TEXT2, v.TEXT2));
    placeholders.add("[ZAHL1]", value(Variable::ZAHL1, numbers.format(v.ZAHL1)));
    placeholders.add("[ZAHL2]", value(Variable::ZAHL2, numbers.format(v.ZAHL2)));
    // The window sizes are always filled in as they are.
    placeholders.add("[BrowserHeight]", std::to_string(host.window.browserHeight()));
    placeholders.add("[BrowserWidth]", std::to_string(host.window.browserWidth()));
    placeholders.add("[ScriptWidth]", std::to_string(host.window.scriptPanelWidth()));
    placeholders.add("[ElementWidth]", std::to_string(host.window.elementPanelWidth()));
    return placeholders;
}

void RunContext::hideValueOfLine(const std::string& value) {
    // Only a value at the end of the shown line is replaced: "TEXT:abc" with value "abc" becomes
    // "TEXT:***"; otherwise nothing changes and the value does not become the line's secret.
    if (value.empty() || !shownLine_.ends_with(value))
        return;
    shownLine_.replace(shownLine_.size() - value.size(), value.size(), "***");
    lineSecret_ = value;
    refreshHidden();
}

std::string RunContext::hideLineSecret(std::string_view text,
                                       std::string_view replacement) const {
    // Uses hidden_, which includes the line's secret; hideSecrets below covers only the password
    // copies, computed afresh.
    return SecretMask::replaceEach(text, hidden_, replacement);
}

std::string RunContext::hideSecrets(std::string_view text) const {
    return SecretMask::hideEach(text, passwordCopies());
}

std::filesystem::path RunContext::resolve(const std::string& name) const {
    const std::filesystem::path path(name);
    // Absolute names, and every name when no current folder is set, are taken as they stand.
    if (path.is_absolute() || currentFolder_.empty())
        return path;
    return currentFolder_ / path;
}

bool RunContext::isExistingFile(const std::string& name) const {
    if (name.empty())
        return false;
    std::error_code ignored;
    // The error_code overload keeps a missing or unreadable path from throwing; a directory counts
    // as no file.
    return std::filesystem::is_regular_file(resolve(name), ignored);
}

} // namespace klickrun
