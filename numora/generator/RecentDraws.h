#pragma once

#include "numora/draws/AktuelleZiehung.h"

namespace numora {

// The draw of the end date and the two before it, fetched once when a
// calculation starts; the pool and the row rules compare with them.
struct RecentDraws {
    AktuelleZiehung LetzteZiehung;
    AktuelleZiehung VorletzteZiehung;
    AktuelleZiehung VorvorletzteZiehung;
};

} // namespace numora
