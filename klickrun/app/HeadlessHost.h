#pragma once

#include "klickrun/script/Dialogs.h"
#include "klickrun/script/Publisher.h"
#include "klickrun/script/Window.h"

#include <iosfwd>
#include <string>

class QWidget;

namespace klickrun {

// What a run without a window shows: message windows and message boxes go to
// standard output (the run hands them over with the portal password as dots
// already), a line that asks a person for an answer ends the run, and the
// window's layout commands have nothing to act on.
class HeadlessHost : public Dialogs, public Publisher, public Window {
public:
    HeadlessHost(std::ostream& out, QWidget& view);

    void messageBox(const std::string& text) override;
    // Throws: nobody is there to answer.
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override;
    void messageWindow(const std::string& text) override;
    // The run's failure is reported once, at its end, from the run log.
    void errorBox(const std::string&) override {}

    void variableChanged(Variable, const std::string&) override {}
    void status(const std::string& text) override { lastStatus_ = text; }
    void label(const std::string&) override {}
    void caption(const std::string&) override {}
    void applicationTitle(const std::string&) override {}
    void runStateChanged(bool) override {}
    void switchesChanged() override {}

    int browserWidth() const override;
    int browserHeight() const override;
    int scriptPanelWidth() const override { return 0; }
    int elementPanelWidth() const override { return 0; }
    void setScriptPanelWidth(int) override {}
    void setElementPanelWidth(int) override {}
    void collapseBottomBar() override {}
    void restoreBottomBar() override {}
    void setEditorVisible(bool) override {}
    bool sourceViewVisible() const override { return false; }
    void setSourceViewVisible(bool) override {}
    void quit() override { quitRequested_ = true; }

    bool quitRequested() const { return quitRequested_; }
    const std::string& lastStatus() const { return lastStatus_; }

private:
    std::ostream& out_;
    QWidget& view_;
    std::string lastStatus_;
    bool quitRequested_ = false;
};

} // namespace klickrun
