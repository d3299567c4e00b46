#pragma once

#include "numora/slip/Colour.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace numora {

// The chart on the tab "Diagramm" (Chart1) as the statistics leave it: the bars
// of its only shown series, Series2, the left (value) axis and the bottom axis
// title. The tip calculation reads the bar values and the axis bounds from
// here, never from the widget, so this model is the statistics' result.
//
// The bottom axis always scales to the bars; only the left axis can be fixed.
class ChartModel {
public:
    // Series2's own colour, taken by every bar added without a colour.
    static constexpr Colour kSeriesColour = Colour::Green;

    struct Bar {
        double X = 0.0;
        double Y = 0.0;
        Colour colour = kSeriesColour;
        bool operator==(const Bar&) const = default;
    };

    struct AxisBounds {
        double minimum = 0.0;
        double maximum = 0.0;
        bool operator==(const AxisBounds&) const = default;
    };

    // What the bars' keys are, so that a bar can say what it counts: a
    // number, a chance number, a cross sum, or the first number of a run of
    // two, three or four consecutive numbers. Plain keys mean nothing more.
    enum class Keys { Plain, Number, Chance, CrossSum, Pair, Triple, Quad };

    // Empties Series2 and forgets what its keys were; axis and title stay
    // until a statistic sets them.
    void clear() {
        bars_.clear();
        keys_ = Keys::Plain;
    }
    void setKeys(Keys keys) { keys_ = keys; }
    Keys keys() const { return keys_; }
    void addBar(double x, double y, Colour colour = kSeriesColour);
    // Bars in insertion order; bar k-1 belongs to key k of a 1..n statistic.
    const std::vector<Bar>& bars() const { return bars_; }
    std::size_t count() const { return bars_.size(); }
    double yValue(std::size_t index) const { return bars_.at(index).Y; }
    // The calculation marks a chance number it must not take by raising its bar.
    void setYValue(std::size_t index, double y) { bars_.at(index).Y = y; }

    // The limits are stored as given, in the order they are set; they take
    // effect when the axis is not automatic.
    void setLeftAxisMinimum(double minimum) { leftMinimum_ = minimum; }
    void setLeftAxisMaximum(double maximum) { leftMaximum_ = maximum; }
    void setLeftAxisAutomatic(bool automatic) { leftAutomatic_ = automatic; }
    // The statistics fix the axis to their lowest and highest value the way
    // the chart component needs it: a provisional minimum at or below every
    // value first, so that the maximum is never set below a minimum left over
    // from the previous statistic, then the maximum, then the real minimum.
    void fixLeftAxis(double provisionalMinimum, double lowest, double highest);
    bool leftAxisAutomatic() const { return leftAutomatic_; }
    // What the axis shows and what the calculation reads as Min and Max. An
    // automatic axis spans the bars from their zero origin: minimum =
    // min(0, lowest Y), maximum = max(0, highest Y); without bars both are 0.
    // It is computed from the bars as they are now, so it never depends on
    // whether the widget has been repainted.
    AxisBounds leftAxisBounds() const;
    double leftAxisMinimum() const { return leftAxisBounds().minimum; }
    double leftAxisMaximum() const { return leftAxisBounds().maximum; }

    const std::string& bottomAxisTitle() const { return bottomTitle_; }
    void setBottomAxisTitle(std::string title) {
        titleWording_ = nullptr;
        bottomTitle_ = std::move(title);
    }
    // A statistic words its title from the message table and its own
    // numbers; when the table changes (another language) the title is worded
    // again with the same numbers.
    using TitleWording = std::function<std::string()>;
    void setBottomAxisTitle(TitleWording wording) {
        titleWording_ = std::move(wording);
        bottomTitle_ = titleWording_();
    }
    void rewordBottomAxisTitle() {
        if (titleWording_)
            bottomTitle_ = titleWording_();
    }

private:
    AxisBounds automaticBounds() const;

    std::vector<Bar> bars_;
    Keys keys_ = Keys::Plain;
    bool leftAutomatic_ = true;
    double leftMinimum_ = 0.0;
    double leftMaximum_ = 0.0;
    std::string bottomTitle_;
    TitleWording titleWording_;
};

} // namespace numora
