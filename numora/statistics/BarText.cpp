/*
 * Builds a bar's hover text from the chart's key kind and the bar's X and Y. Keys are named after
 * what they count, and runs list their numbers.
 */
#include "numora/statistics/BarText.h"

#include <charconv>
#include <cmath>

namespace numora {

namespace {

constexpr int kHighestNumber = 49;

// Whole values as integers, others with two decimals and a decimal comma.
std::string valueText(double value) {
    char text[64];
    // A non-finite value is never whole, so it takes the two-decimal branch.
    const bool whole = std::isfinite(value) && value == std::round(value);
    const auto result =
        whole ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0)
              : std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    // result.ptr marks the end of the written characters; to_chars does not add a terminating
    // null.
    std::string formatted(text, result.ptr);
    // A value of 2.5 becomes "2,50", and 7.0 becomes "7".
    if (const auto point = formatted.find('.'); point != std::string::npos)
        formatted[point] = ',';
    return formatted;
}

// The numbers j .. j+length-1 of a run; a run that would pass 49 cannot be
// drawn, and only its start is named.
std::string runText(const char* name, long long start, int length) {
    std::string text = name;
    // Example: start 47 with length 4 would reach 50, so the text is "Vierer ab 47"; start 12 with
    // length 2 gives "Paar 12, 13".
    if (start + length - 1 > kHighestNumber)
        return text + " ab " + std::to_string(start);
    for (int i = 0; i < length; ++i)
        text += (i ? ", " : " ") + std::to_string(start + i);
    return text;
}

std::string keyText(ChartModel::Keys keys, double x) {
    // Keys are rounded to the nearest integer, so a key stored as 12.0000001 still reads 12.
    const long long key = std::llround(x);
    switch (keys) {
    case ChartModel::Keys::Number:
        return "Zahl " + std::to_string(key);
    case ChartModel::Keys::Chance:
        return "n° CHANCE " + std::to_string(key);
    case ChartModel::Keys::CrossSum:
        return "Quersumme " + std::to_string(key);
    case ChartModel::Keys::Pair:
        return runText("Paar", key, 2);
    case ChartModel::Keys::Triple:
        return runText("Dreier", key, 3);
    case ChartModel::Keys::Quad:
        return runText("Vierer", key, 4);
    case ChartModel::Keys::Plain:
        break;
    }
    // Plain keys, and any key kind not named above, show the raw X value in the same number format
    // as values.
    return valueText(x);
}

} // namespace

std::string BarText::text(const ChartModel& chart, std::size_t index) {
    const ChartModel::Bar& bar = chart.bars().at(index);
    return keyText(chart.keys(), bar.X) + ": " + valueText(bar.Y);
}

} // namespace numora
