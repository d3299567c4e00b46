/*
 * Keeps an up-down position inside a range that can change, and remembers the range and position
 * it was built with. Changing either bound sets the position again, so it is pulled back inside
 * the new range.
 */
#include "numora/slip/UpDownModel.h"

#include <algorithm>

namespace numora {

UpDownModel::UpDownModel(int minimum, int maximum, int position)
    : designMinimum_(minimum), designMaximum_(maximum), designPosition_(position), minimum_(minimum),
      maximum_(maximum), position_(position) {}

void UpDownModel::setPosition(int position) {
    // std::max guards against a maximum below the minimum: with minimum 5 and maximum 3 the range
    // becomes 5..5, so the position is 5.
    position_ = std::clamp(position, minimum_, std::max(minimum_, maximum_));
}

void UpDownModel::setMinimum(int minimum) {
    minimum_ = minimum;
    setPosition(position_);
}

void UpDownModel::setMaximum(int maximum) {
    maximum_ = maximum;
    setPosition(position_);
}

} // namespace numora
