#pragma once

#include "numora/draws/TZiehung.h"

#include <array>

namespace numora {

// The draw currently shown: its date and eight values, index 1..5 the five
// numbers (ascending), 6 Frei13, 7 the chance number, 8 Frei15. Statistics and
// scans load draw after draw into it and compare the slip with it.
struct AktuelleZiehung {
    double Datum = 0.0;
    std::array<int, 9> Werte{}; // index 0 unused

    static AktuelleZiehung from(const TZiehung& draw);
    void load(const TZiehung& draw) { *this = from(draw); }

    int zahl(int k) const { return Werte[static_cast<std::size_t>(k)]; }
    int chance() const { return Werte[7]; }
    int day() const { return static_cast<int>(Datum); }
};

} // namespace numora
