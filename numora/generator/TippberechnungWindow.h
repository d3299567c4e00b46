#pragma once

#include "numora/generator/Zahlenwahl.h"

#include <string>

namespace numora {

// What the calculation needs from the main window. The caption of BitBtn4 is
// the calculation's only run state: it reads "Stoppen" while a calculation
// runs, and a second click that sets it back is the stop request.
class TippberechnungWindow {
public:
    virtual ~TippberechnungWindow() = default;

    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // Lets the window handle its pending events; the stop click arrives here.
    virtual void processEvents() = 0;
    // Panel 1 of the status bar.
    virtual void showStatus(const std::string& text) = 0;
    // The hourglass cursor on (true) and back to the default cursor (false).
    virtual void busy(bool on) = 0;
    // Makes the tab "Tipp-Übersicht" the active page.
    virtual void showTippTab() = 0;
    // The slip, the parameters or the current draw were changed by the run.
    virtual void slipChanged() = 0;
    virtual void parametersChanged() = 0;
    virtual void drawChanged() = 0;
    // Shows the number choice list modally, as CheckBox20 asks before the
    // rows are drawn, and tells how it was closed. A window without the list
    // keeps the pool as built.
    virtual Zahlenwahl::Ergebnis showZahlenwahl(Zahlenwahl& /*list*/) {
        return Zahlenwahl::Ergebnis::OK;
    }
};

} // namespace numora
