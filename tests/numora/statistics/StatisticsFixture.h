/*
 * A shared fixture gives each statistics test a session in a temporary folder, a draw file with
 * five draws, a window from day 7 to day 12, and a view that records calls. setWindow writes the
 * start to Startdatum and the end to the picker day. The helpers read back bar heights, single
 * bars by key and the left-axis bounds.
 */
#pragma once

#include "numora/shell/NumoraSession.h"
#include "numora/statistics/StatisticRunner.h"
#include "numora/statistics/StatisticsView.h"
#include "support/DrawFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace statisticstest {

// Records what a statistic asks of the window, in order.
class RecordingView : public numora::StatisticsView {
public:
    std::vector<std::string> calls;
    // busy(true) records "busy" and busy(false) records "idle", so tests compare the whole call
    // order.
    void busy(bool on) override { calls.push_back(on ? "busy" : "idle"); }
    void chartChanged() override { calls.push_back("chart"); }
    void showChartTab() override { calls.push_back("tab"); }
};

inline int day(int d) {
    // Returns the day count of day d in the month the fixture's draws use.
    return numora::DayCount::fromCivil(2015, 1, d);
}

// Five draws around the window 07.01.2015 .. 12.01.2015: one before it, one
// on its start, one inside, one on its end and one after it.
class StatisticsTest : public ::testing::Test {
protected:
    using Kind = numora::StatisticRunner::Kind;

    testsupport::TempFolder folder;
    numora::NumoraSession session{folder.path()};
    RecordingView view;

    void SetUp() override {
        using testsupport::draw;
        // The draws fall on days 5, 7, 10, 12 and 14 with chances 1, 2, 3, 3 and 4.
        session.drawFile.rewrite(
            {draw(2015, 1, 5, {1, 2, 3, 4, 5}, 1), draw(2015, 1, 7, {10, 11, 12, 13, 20}, 2),
             draw(2015, 1, 10, {10, 11, 12, 30, 40}, 3), draw(2015, 1, 12, {7, 8, 9, 10, 45}, 3),
             draw(2015, 1, 14, {44, 45, 46, 47, 48}, 4)},
            numora::DrawFile::kEntryTemporary);
        setWindow(day(7), day(12));
    }

    void setWindow(int startdatum, int enddatum) {
        session.Startdatum = startdatum;
        // The window's end is taken from the display's picker day, not from a session field.
        session.display.setPickerDay(enddatum);
    }
    // This runs through StatisticRunner, as the windows test does, instead of calling a statistic
    // object directly.
    void run(Kind kind) { numora::StatisticRunner::run(kind, session.statisticsParts(), view); }
    std::vector<double> values() const {
        std::vector<double> ys;
        for (const numora::ChartModel::Bar& bar : session.chart.bars())
            ys.push_back(bar.Y);
        return ys;
    }
    double valueOf(int key) const {
        for (const numora::ChartModel::Bar& bar : session.chart.bars())
            if (bar.X == key)
                return bar.Y;
        // A missing key fails the test and returns -1, which no count can equal.
        ADD_FAILURE() << "no bar for " << key;
        return -1;
    }
    numora::ChartModel::AxisBounds axis() const { return session.chart.leftAxisBounds(); }
};

} // namespace statisticstest
