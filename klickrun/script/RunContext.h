#pragma once

#include "klickrun/script/EngineSettings.h"
#include "klickrun/script/Host.h"
#include "klickrun/script/MaskedDialogs.h"
#include "klickrun/script/MaskedPublisher.h"
#include "klickrun/script/NumberFormat.h"
#include "klickrun/script/Placeholders.h"
#include "klickrun/script/RunState.h"
#include "klickrun/script/SiteBinding.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace klickrun {

// What a command handler works with: the state of the run, the host and the
// displays and conversions that several commands share. The host's
// publisher and dialogs show TEXT2 as dots while the line that holds it runs.
class RunContext {
public:
    RunContext(const Host& host, const EngineSettings& settings);
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    RunState state;

private:
    // What the displays hide: TEXT2's value while this tick's line holds it,
    // and the handed-over password with every copy of it.
    std::vector<std::string> hidden_;
    MaskedPublisher maskedPublisher_;
    MaskedDialogs maskedDialogs_;

public:
    Host host;
    NumberFormat numbers;
    // The sites the script opens itself, the only ones given the handed-over password.
    SiteBinding sites;

    ScriptLines& lines() { return state.Scriptzeilen; }
    ScriptVariables& variables() { return state.variables; }
    const Switches& switches() const { return state.switches; }

    // Sets a variable and publishes it to the data-exchange item of its name;
    // `origin` says where the text came from.
    void setText(Variable variable, std::string value, TextOrigin origin);
    // A number made from this tick's line takes the line's origin, so a
    // number copied from the password is the password too.
    void setNumber(Variable variable, double value);
    void publish(Variable variable);
    // Label1 with all four variables, and the caption after a text changed.
    void showTextsChanged();
    // Label1 with the two numbers.
    void showNumbersChanged();

    // Ausrechnen, with the step message in Testmodus.
    std::string ausrechnen(std::string_view expression);
    // A message box, only in Testmodus.
    void testMessage(const std::string& text);
    // TasteSenden: one keyboard event; message 256 presses, any other releases.
    void TasteSenden(int message, int key);

    // A new line begins: nothing is put into it yet.
    void beginLine(const std::string& line);
    // The first occurrence of each placeholder replaced, in one pass; what
    // was put in is kept for the line's displays and checks below.
    std::string substitutePlaceholders(std::string line);
    // This tick's line as people may see it: "***" where [TEXT2] stood.
    const std::string& shownLine() const { return shownLine_; }
    // Any line with its placeholders filled as people may see it: "***" for [TEXT2].
    std::string shownForm(const std::string& line) const;
    // Where the texts put into this tick's line came from.
    const TextOrigin& lineOrigin() const { return lineOrigin_; }
    // This tick's line ends with `value`, which it shows as "***" and whose
    // texts hide it.
    void hideValueOfLine(const std::string& value);
    // `text` with TEXT2's value as `replacement` when this tick's line holds
    // it, and with the handed-over password and each copy of it as `replacement`.
    std::string hideLineSecret(std::string_view text, std::string_view replacement) const;
    // `text` with the handed-over password and its copies as dots (file names).
    std::string hideSecrets(std::string_view text) const;
    // The values of the variables that hold the handed-over password or a
    // copy of it: the values bound to the script's own sites.
    std::vector<std::string> passwordCopies() const;
    // A file name of a script line, relative to the current folder.
    std::filesystem::path resolve(const std::string& name) const;
    bool isExistingFile(const std::string& name) const;

private:
    Placeholders placeholdersWith(bool hidden) const;
    // The password's copies are shown as "***" wherever a line names them.
    bool isPasswordCopy(Variable variable) const;
    void refreshHidden();

    // TEXT2's value (or the value SETTEXT2= sets) while this tick's line holds it.
    std::string lineSecret_;
    std::filesystem::path currentFolder_;
    std::string shownLine_;
    TextOrigin lineOrigin_;
};

} // namespace klickrun
