#pragma once

#include "numora/generator/TippberechnungWindow.h"

namespace numora {

class TForm1;

// The main window's controls as the calculation sees them: BitBtn4, whose
// caption is the run state, the status bar, the grid, the parameter tabs and
// the draw labels.
class TippberechnungWidgets : public TippberechnungWindow {
public:
    explicit TippberechnungWidgets(TForm1& form);
    ~TippberechnungWidgets() override;

    std::string caption() const override;
    void setCaption(const std::string& caption) override;
    void processEvents() override;
    void showStatus(const std::string& text) override;
    void busy(bool on) override;
    void showTippTab() override;
    void slipChanged() override;
    void parametersChanged() override;
    void drawChanged() override;
    // The list in the main window's TForm6.
    Zahlenwahl::Ergebnis showZahlenwahl(Zahlenwahl& list) override;

private:
    TForm1& form_;
    bool busy_ = false;
};

} // namespace numora
