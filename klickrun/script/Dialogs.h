#pragma once

#include <optional>
#include <string>

namespace klickrun {

// The modal windows a script opens. Each blocks until the user closes it.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void messageBox(const std::string& text) = 0;
    // The answer, or nothing when the user cancels.
    virtual std::optional<std::string> inputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& defaultText) = 0;
    // The message window TMsgBox of MELDUNG:.
    virtual void messageWindow(const std::string& text) = 0;
    // The standard error message for a command that failed.
    virtual void errorBox(const std::string& text) = 0;
};

} // namespace klickrun
