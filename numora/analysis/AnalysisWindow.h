#pragma once

#include "numora/texts/Wording.h"

#include <optional>
#include <string>

namespace numora {

// What the history search and the two back-tests need from the main window:
// its questions, the status bar, the event loop that brings the stop click,
// and the repaint of what they changed. The command line answers every
// question with its preset or Yes; tests record what was asked.
class AnalysisWindow {
public:
    virtual ~AnalysisWindow() = default;

    // A Yes/No box; true only for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& caption) = 0;
    // An input box showing `preset`; nothing when it was cancelled.
    virtual std::optional<std::string>
    askText(const std::string& caption, const std::string& prompt, const std::string& preset) = 0;
    // A message box with an error text.
    virtual void showError(const std::string& text) = 0;
    // Panel 0 or 1 of the status bar.
    virtual void showStatus(int panel, const std::string& text) = 0;
    // Lets the window handle its pending events; a stop click arrives here.
    virtual void processEvents() = 0;
    // The hourglass cursor on (true) and back to the default cursor (false).
    virtual void busy(bool on) = 0;
    // Makes the tab "Tipp-Übersicht" the active page.
    virtual void showTippTab() = 0;
    // The draw labels (Label29, copied to Label35, and Label13) show a draw
    // that is not the chosen one.
    virtual void showDrawLines(const std::string& label29, const std::string& label13) = 0;
    // The slip, the parameters or the current draw were changed.
    virtual void slipChanged() = 0;
    virtual void parametersChanged() = 0;
    virtual void drawChanged() = 0;
    // How the texts of the search and the back-tests are worded: German
    // unless the window speaks the chosen language.
    virtual const Wording& wording() const {
        static const Wording german;
        return german;
    }
};

} // namespace numora
