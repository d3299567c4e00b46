#pragma once

#include "numora/statistics/StatisticsParts.h"
#include "numora/statistics/StatisticsView.h"
#include "numora/statistics/Statistikfenster.h"

#include <array>

namespace numora {

// The single-value statistics of the draws in the window, and the distribution
// of the numbers on the slip. Each clears Series2 of the chart, adds
// one bar per key, sets the left axis and the bottom axis title. The handlers
// of the main window that start them (TForm1) are named beside each.
class NumberStatistics {
public:
    explicit NumberStatistics(StatisticsParts parts, StatisticsView& view = StatisticsView::none());

    // SpeedButton2Click: how often each number 1..49 was drawn. Inclusive start.
    void numberFrequency();
    // Button5Click: for how many draws each number has been outstanding (1 =
    // drawn in the last window draw). Exclusive start. Shows the chart tab.
    void overdue();
    // SpeedButton9Click: how many draws had each cross sum, one bar for every
    // sum from the lowest to the highest that occurred. Exclusive start.
    void crossSum();
    // SpeedButton3Click: how often each chance number 1..10 was drawn. Inclusive start.
    void chanceFrequency();
    // Button8Click: for how many draws each chance number has been outstanding
    // (the number of window draws when never drawn in the window, 0 for an
    // empty window). Exclusive start. Shows the chart tab
    // unless a calculation is running.
    void chanceOverdue();
    // Button6Click: how often each value occurs in the slip's number and chance
    // cells, read row by row up to the first cell that holds no integer.
    // Reads no draw file. Shows the chart tab.
    void slipDistribution();

private:
    // Index 0 is counted (a damaged record may hold a 0) but never shown.
    using NumberValues = std::array<int, 50>;
    using ChanceValues = std::array<int, 11>;

    Statistikfenster window(Statistikfenster::Start start) const;
    void showNumberBars(const NumberValues& values);
    void showChanceBars(const ChanceValues& values);

    StatisticsParts parts_;
    StatisticsView& view_;
};

} // namespace numora
