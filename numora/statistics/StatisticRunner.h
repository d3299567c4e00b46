#pragma once

#include "numora/statistics/StatisticsParts.h"
#include "numora/statistics/StatisticsView.h"

#include <array>
#include <optional>
#include <string_view>

namespace numora {

// The eight statistics over the draw file by their command-line names, for
// numora-cli and the benchmark.
class StatisticRunner {
public:
    enum class Kind { Frequency, Overdue, CrossSum, Chance, ChanceOverdue, Pairs, Triples, Quads };

    static constexpr std::array<std::string_view, 8> kNames = {
        "frequency",      "overdue", "crosssum", "chance",
        "chance-overdue", "pairs",   "triples",  "quads"};

    static std::optional<Kind> fromName(std::string_view name);
    // The chance-number statistics: the second draw has no chance number.
    static bool countsChance(Kind kind) {
        return kind == Kind::Chance || kind == Kind::ChanceOverdue;
    }
    static void run(Kind kind, StatisticsParts parts,
                    StatisticsView& view = StatisticsView::none());
};

} // namespace numora
