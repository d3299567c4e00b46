#pragma once

#include "klickrun/script/Dialogs.h"
#include "klickrun/script/ScriptVariables.h"

namespace klickrun {

// The run's modal windows with TEXT2 as dots (SecretMask). An input box's
// default text is the answer when the user cancels, so it stays as it is.
class MaskedDialogs : public Dialogs {
public:
    MaskedDialogs(Dialogs& shown, const ScriptVariables& variables)
        : shown_(shown), variables_(variables) {}

    void messageBox(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override;
    void messageWindow(const std::string& text) override;
    void errorBox(const std::string& text) override;

private:
    std::string hidden(const std::string& text) const;

    Dialogs& shown_;
    const ScriptVariables& variables_;
};

} // namespace klickrun
