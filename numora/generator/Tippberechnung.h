#pragma once

#include "numora/generator/CalculationParts.h"
#include "numora/generator/RecentDraws.h"
#include "numora/slip/TTippReihe.h"
#include "numora/slip/TTippSchein.h"
#include "numora/statistics/StatisticsView.h"

#include <array>
#include <cstdint>
#include <string>

namespace numora {

class ChanceChoice;
class RandomGenerator;
class RowRules;
class TippberechnungWindow;
class Zahlenpool;
class Zahlenwahl;

// "Tipps berechnen": fills the slip row by row with random rows from the
// weighted pool that pass the overlap limits between the rows and the row
// rules. One run budget of attempts serves the whole slip; as it runs low the
// history limits are loosened in fixed steps, and everything loosened is put
// back at the end. Locked rows are taken over as they stand.
class Tippberechnung {
public:
    enum class Outcome {
        StopRequested, // a calculation was running; this click stops it
        Calculated,    // every row was drawn, or the run was stopped
        BudgetUsedUp,  // the run budget ended before the last row
        PoolTooSmall,  // the pool holds fewer than five different numbers
        Cancelled,     // the number choice list was closed without OK or "&Rechnen"
    };

    Tippberechnung(CalculationParts parts, TippberechnungWindow& window, RandomGenerator& random,
                   StatisticsView& view = StatisticsView::none());

    // Label28Click: starts a calculation, or asks the running one to stop.
    // An error of the draw file or of a locked row ends the run; the window's
    // state and the loosened parameters are put back before it is passed on.
    Outcome Label28Click();

    // The number choice list that CheckBox20 shows; it outlives the
    // calculation. Without one, a list of this calculation's own is used.
    void setZahlenwahl(Zahlenwahl& list) { zahlenwahl_ = &list; }

    // Attempts used by the last run, over all rows.
    int Laeufe() const { return laeufe_; }

private:
    using Zahlen = std::array<std::uint8_t, 5>;

    Outcome calculate();
    void begin();
    RecentDraws fetchRecentDraws();
    bool chooseFromList(Zahlenpool& pool);
    void calculateRows(const Zahlenpool& pool, RowRules& rules, ChanceChoice& chance);
    bool calculateRow(int r, const Zahlenpool& pool, RowRules& rules, ChanceChoice& chance);
    bool attempt(int r, const Zahlenpool& pool, RowRules& rules, ChanceChoice& chance);
    void loosenHalfway();
    void relax();
    void drawNumbers(const Zahlenpool& pool);
    bool fitsEarlierRows(int r) const;
    TTippReihe lockedRow(int r) const;
    void writeRow(int r, bool locked);
    std::string attemptStatus(int r) const;
    bool running() const;
    void finish(const std::string& status);
    void restore();

    CalculationParts parts_;
    TippberechnungWindow& window_;
    RandomGenerator& random_;
    StatisticsView& view_;
    Zahlenwahl* zahlenwahl_ = nullptr;

    int maxLaeufe_ = 0;
    int laeufe_ = 0;
    bool savedCheckBox8_ = false;
    int savedUpDown4_ = 0;
    int savedUpDown5_ = 0;
    int savedUpDown6_ = 0;
    int savedUpDown6Maximum_ = 0;
    // The numbers of every row as written, for the overlap test of later rows.
    std::array<Zahlen, TTippSchein::kRows> written_{};
    TTippReihe candidate_;
};

} // namespace numora
