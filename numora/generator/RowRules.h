#pragma once

#include "numora/draws/TZiehung.h"
#include "numora/generator/CalculationParts.h"
#include "numora/generator/DrawMatchIndex.h"
#include "numora/generator/RecentDraws.h"
#include "numora/slip/TTippReihe.h"

#include <optional>
#include <vector>

namespace numora {

// The tests one candidate row must pass on its own and against past draws,
// run by the calculation once per attempt. Every parameter is read from the
// parameters at the moment of its test, because the calculation
// loosens some of them while it runs.
//
// One object serves one calculation: the draw file is read once, at the first
// history scan, and kept until the object goes. The scan windows are still
// taken from Startdatum and Enddatum at each call, with the match sizes and
// CheckBox31; the index of a window's draws is built again whenever one of
// them has changed since the last scan, so the answers are those of a scan
// over the file.
class RowRules {
public:
    // Which test rejected the candidate, in the order they run.
    enum class Verdict {
        Accepted,
        ForcedPair,          // CheckBox8
        RunOfThree,          // CheckBox18
        CrossSum,            // UpDown1 .. UpDown2
        LetzteZiehung,       // CheckBox4 / UpDown4
        VorletzteZiehung,    // CheckBox5 / UpDown5
        VorvorletzteZiehung, // CheckBox23 / UpDown11
        Even,                // CheckBox25 / UpDown15
        Odd,                 // CheckBox26 / UpDown16
        HistoryScan,         // CheckBox9: Secheroderfuenfer
        RecentScan,          // CheckBox28: dreierodervierer
        Primes,              // CheckBox22 / UpDown10
    };

    RowRules(CalculationParts parts, const RecentDraws& recent);

    // The chain for a candidate whose five numbers are sorted ascending; the
    // first failing test decides and the later ones do not run.
    Verdict check(const TTippReihe& candidate);

    // How many of the five numbers and the chance number are prime.
    static int primzahlen(const TTippReihe& candidate);
    // True when no draw after Startdatum up to Enddatum matched the candidate
    // with UpDown6 or more numbers.
    bool Secheroderfuenfer(const TTippReihe& candidate);
    // True when no draw of the UpDown18 weeks up to Enddatum matched the
    // candidate with UpDown17 or more numbers.
    bool dreierodervierer(const TTippReihe& candidate);

private:
    Verdict cheapTests(const TTippReihe& candidate) const;
    bool overlapAllowed(const TTippReihe& candidate, bool checked, int bound,
                        const AktuelleZiehung& draw) const;
    // The draws of one scan window, indexed for the match size it was built for.
    struct WindowIndex {
        int startdatum = 0;
        int enddatum = 0;
        int matchSize = 0;
        bool countChance = false;
        std::optional<DrawMatchIndex> index;
    };

    bool noMatchInWindow(const TTippReihe& candidate, WindowIndex& cached, int startdatum,
                         int enddatum, int matchSize);
    const std::vector<TZiehung>& history();

    CalculationParts parts_;
    RecentDraws recent_;
    std::optional<std::vector<TZiehung>> history_;
    WindowIndex historyWindow_;
    WindowIndex recentWindow_;
};

} // namespace numora
