#pragma once

#include "klickrun/script/Dialogs.h"

class QWidget;

namespace klickrun {

class TMsgBox;

// The modal windows of a run: standard message and input boxes over the main
// window, and the message window of MELDUNG:.
class QtDialogs : public Dialogs {
public:
    QtDialogs(QWidget& parent, TMsgBox& messageWindow);

    void messageBox(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override;
    void messageWindow(const std::string& text) override;
    void errorBox(const std::string& text) override;

private:
    QWidget& parent_;
    TMsgBox& messageWindow_;
};

} // namespace klickrun
