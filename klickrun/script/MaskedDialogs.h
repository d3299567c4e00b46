#pragma once

#include "klickrun/script/Dialogs.h"

#include <string>
#include <vector>

namespace klickrun {

// The run's modal windows with TEXT2 as dots (SecretMask) while a line that
// holds it runs, and the handed-over password and its copies always; any other text is shown as it
// is. An input box's default text is the answer when the user cancels, so it stays as it is.
class MaskedDialogs : public Dialogs {
public:
    MaskedDialogs(Dialogs& shown, const std::vector<std::string>& secrets)
        : shown_(shown), secrets_(secrets) {}

    void messageBox(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override;
    void messageWindow(const std::string& text) override;
    void errorBox(const std::string& text) override;

private:
    std::string hidden(const std::string& text) const;

    Dialogs& shown_;
    // TEXT2's value while the line that holds it runs, and the handed-over
    // password with every copy of it.
    const std::vector<std::string>& secrets_;
};

} // namespace klickrun
