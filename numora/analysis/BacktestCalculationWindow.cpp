#include "numora/analysis/BacktestCalculationWindow.h"

#include "numora/analysis/AnalysisWindow.h"

namespace numora {

BacktestCalculationWindow::BacktestCalculationWindow(AnalysisWindow& window,
                                                     const bool& stopRequested)
    : window_(window), stopRequested_(stopRequested) {}

void BacktestCalculationWindow::processEvents() {
    window_.processEvents();
    // The calculation runs while its caption reads "Stoppen"; any other
    // caption ends it before its next attempt.
    if (stopRequested_)
        caption_.clear();
}

void BacktestCalculationWindow::busy(bool on) {
    window_.busy(on);
}

void BacktestCalculationWindow::slipChanged() {
    window_.slipChanged();
}

void BacktestCalculationWindow::parametersChanged() {
    window_.parametersChanged();
}

void BacktestCalculationWindow::drawChanged() {
    window_.drawChanged();
}

} // namespace numora
