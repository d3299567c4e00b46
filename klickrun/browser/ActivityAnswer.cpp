/*
 * Turns the page's three-part activity answer into a PageActivity. Any part that is missing or of
 * the wrong type keeps its default.
 */
#include "klickrun/browser/ActivityAnswer.h"

#include <QVariantList>
#include <cmath>
#include <limits>
#include <optional>

namespace klickrun {
namespace {

// Only integer and double variants count. Strings, bools and null give no number, and NaN is
// refused as well.
std::optional<double> number(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
        const double result = value.toDouble();
        if (std::isnan(result))
            return std::nullopt;
        return result;
    }
    default:
        return std::nullopt;
    }
}

// Clamped into [0, limit]; infinity stays within the type.
template <typename Integer> Integer clamped(double value) {
    constexpr double limit = static_cast<double>(std::numeric_limits<Integer>::max());
    // Negative values, including negative infinity, become 0, so -3.7 gives 0. Anything at or
    // above the type's maximum, such as 1e20 or +infinity, gives that maximum.
    if (value <= 0)
        return 0;
    if (value >= limit)
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value);
}

} // namespace

PageActivity ActivityAnswer::read(const QVariant& answer) {
    PageActivity activity;
    if (answer.typeId() != QMetaType::QVariantList)
        return activity;
    const QVariantList parts = answer.toList();
    // A list of any other length leaves every part at its default.
    if (parts.size() != 3)
        return activity;
    if (const auto open = number(parts[0]))
        activity.openRequests = clamped<int>(*open);
    if (const auto quiet = number(parts[1]))
        activity.quietMs = clamped<long long>(*quiet);
    // Only a real boolean true counts; 1 or "true" leave navigating false.
    activity.navigating = parts[2].typeId() == QMetaType::Bool && parts[2].toBool();
    return activity;
}

} // namespace klickrun
