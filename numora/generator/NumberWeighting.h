#pragma once

#include "numora/generator/CalculationParts.h"
#include "numora/generator/RecentDraws.h"
#include "numora/generator/Zahlenpool.h"
#include "numora/statistics/StatisticsView.h"

#include <functional>
#include <string>

namespace numora {

// Builds Zahlenpool from the statistical preferences of the tab
// "Statistisch" and the pool-side options of "Schein Optimierung" and
// "Allgemein". A preference runs its statistic and reads the bars and the
// value axis it leaves in the chart; a preferred number is appended
// again, a weakened one loses entries. No randomness enters: the same draws
// and parameters always give the same pool.
class NumberWeighting {
public:
    // Panel 1 of the status bar.
    using StatusText = std::function<void(const std::string&)>;

    NumberWeighting(CalculationParts parts, const RecentDraws& recent,
                    StatisticsView& view = StatisticsView::none(), StatusText status = {});

    Zahlenpool build();

    // A band of statistic values, both bounds rounded.
    struct Band {
        int lo = 0;
        int hi = 0;
        bool operator==(const Band&) const = default;
    };
    enum class BandKind { Top, Bottom, RareGroup };
    // The band over the chart's value axis for the fraction p.
    static Band band(BandKind kind, double minimum, double maximum, double p);

private:
    struct GroupPreference {
        bool frequent;
        bool rarest;
        int statusLine;
        void (NumberWeighting::*statistic)();
        int length;
    };

    void groups(Zahlenpool& pool, const GroupPreference& preference);
    void numberPasses(Zahlenpool& pool, BandKind kind, int percent);
    void neighboursOfLastDraw(Zahlenpool& pool);
    void weaken(Zahlenpool& pool) const;
    Band chartBand(BandKind kind, double p, const Zahlenpool& pool);
    void startStatistic(int statusLine, void (NumberWeighting::*statistic)());
    void showStatus(const std::string& text);

    void pairs();
    void triples();
    void quads();
    void numberFrequency();
    void overdue();

    CalculationParts parts_;
    RecentDraws recent_;
    StatisticsView& view_;
    StatusText status_;
};

} // namespace numora
