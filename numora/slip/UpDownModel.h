#pragma once

namespace numora {

// An up-down control with its associated edit: a position kept inside its range.
class UpDownModel {
public:
    UpDownModel(int minimum, int maximum, int position);

    int position() const { return position_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int designMinimum() const { return designMinimum_; }
    int designMaximum() const { return designMaximum_; }
    int designPosition() const { return designPosition_; }

    // The position is kept within the current range.
    void setPosition(int position);
    void setMinimum(int minimum);
    void setMaximum(int maximum);

private:
    int designMinimum_;
    int designMaximum_;
    int designPosition_;
    int minimum_;
    int maximum_;
    int position_;
};

} // namespace numora
