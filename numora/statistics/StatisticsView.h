#pragma once

namespace numora {

// What a statistic asks of the main window besides the chart model: the
// hourglass cursor while it runs, a repaint of the chart when it is done, and
// the switch to the tab "Diagramm" for the statistics that show their result
// themselves. The command line, the benchmark and the tests use none().
class StatisticsView {
public:
    virtual ~StatisticsView() = default;

    // The hourglass cursor on (true) and back to the default cursor (false).
    virtual void busy(bool on) = 0;
    // The chart model has changed; the chart widget shows it again.
    virtual void chartChanged() = 0;
    // Makes the tab "Diagramm" the active page of the main window.
    virtual void showChartTab() = 0;

    // A view that does nothing.
    static StatisticsView& none();

    // Holds the hourglass for one statistic: the cursor comes back and the
    // chart is shown again also when the draw file fails mid-way.
    class Run {
    public:
        explicit Run(StatisticsView& view) : view_(view) { view_.busy(true); }
        ~Run() {
            view_.chartChanged();
            view_.busy(false);
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        StatisticsView& view_;
    };
};

} // namespace numora
