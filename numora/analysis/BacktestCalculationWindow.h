#pragma once

#include "numora/generator/TippberechnungWindow.h"

#include <string>

namespace numora {

class AnalysisWindow;

// The main window as the calculation of a back-test round sees it. The run
// state is kept here rather than in the caption of "Tipps berechnen", so the
// round neither shows nor takes that button's stop; the back-test's own stop
// ends the round at its next attempt. The attempt texts are not shown, so the
// status bar keeps the back-test's progress, and the tab stays where the user
// can click the stop.
class BacktestCalculationWindow : public TippberechnungWindow {
public:
    BacktestCalculationWindow(AnalysisWindow& window, const bool& stopRequested);

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    void processEvents() override;
    void showStatus(const std::string&) override {}
    void busy(bool on) override;
    void showTippTab() override {}
    void slipChanged() override;
    void parametersChanged() override;
    void drawChanged() override;

private:
    AnalysisWindow& window_;
    const bool& stopRequested_;
    // Empty at rest, so the stored caption of "Tipps berechnen" is left alone.
    std::string caption_;
};

} // namespace numora
