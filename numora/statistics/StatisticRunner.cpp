/*
 * Maps a command-line name to one of the eight statistics and runs it on the given parts and view.
 */
#include "numora/statistics/StatisticRunner.h"

#include "numora/statistics/NumberStatistics.h"
#include "numora/statistics/RunStatistics.h"

#include <algorithm>

namespace numora {

std::optional<StatisticRunner::Kind> StatisticRunner::fromName(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end())
        return std::nullopt;
    // The index in kNames becomes the Kind, so kNames must list the names in the enum's order; an
    // unknown name gives nullopt.
    return static_cast<Kind>(found - kNames.begin());
}

void StatisticRunner::run(Kind kind, StatisticsParts parts, StatisticsView& view) {
    // Both helpers get the same parts and view; only the one the case picks is used.
    NumberStatistics numbers(parts, view);
    RunStatistics runs(parts, view);
    switch (kind) {
    case Kind::Frequency:
        return numbers.numberFrequency();
    case Kind::Overdue:
        return numbers.overdue();
    case Kind::CrossSum:
        return numbers.crossSum();
    case Kind::Chance:
        return numbers.chanceFrequency();
    case Kind::ChanceOverdue:
        return numbers.chanceOverdue();
    case Kind::Pairs:
        return runs.pairs();
    case Kind::Triples:
        return runs.triples();
    case Kind::Quads:
        return runs.quads();
    }
}

} // namespace numora
