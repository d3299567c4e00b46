#pragma once

#include "numora/analysis/AnalysisWindow.h"
#include "numora/texts/ui/QtWording.h"

namespace numora {

class TForm1;

// The main window as the history search and the back-tests see it: message
// and input boxes over it, its status bar, its grid, parameters and draw labels.
class AnalysisWidgets : public AnalysisWindow {
public:
    explicit AnalysisWidgets(TForm1& form);
    ~AnalysisWidgets() override;

    bool askYesNo(const std::string& text, const std::string& caption) override;
    std::optional<std::string> askText(const std::string& caption, const std::string& prompt,
                                       const std::string& preset) override;
    void showError(const std::string& text) override;
    void showStatus(int panel, const std::string& text) override;
    void processEvents() override;
    void busy(bool on) override;
    void showTippTab() override;
    void showDrawLines(const std::string& label29, const std::string& label13) override;
    void slipChanged() override;
    void parametersChanged() override;
    void drawChanged() override;
    const Wording& wording() const override { return wording_; }

private:
    TForm1& form_;
    QtWording wording_;
    int busy_ = 0;
};

} // namespace numora
