/*
 * Copies a stored draw into the shown form.
 */
#include "numora/draws/AktuelleZiehung.h"

namespace numora {

AktuelleZiehung AktuelleZiehung::from(const TZiehung& draw) {
    AktuelleZiehung current;
    current.Datum = draw.Datum;
    // Werte[1..5] take Zahlen[0..4]; index 0 keeps its zero.
    for (int k = 1; k <= 5; ++k)
        current.Werte[static_cast<std::size_t>(k)] = draw.Zahlen[static_cast<std::size_t>(k - 1)];
    current.Werte[6] = draw.Frei13;
    current.Werte[7] = draw.Chance;
    current.Werte[8] = draw.Frei15;
    return current;
}

} // namespace numora
