#pragma once

namespace numora {

// How the shown draw was reached; the draw line and the cross sum differ by it.
enum class DrawLineForm {
    FirstRecord, // chosen by date, the first record and not the last
    LaterRecord, // chosen by date, a later record but not the last
    LastRecord,  // chosen by date, the last record (also for a date after it)
    Stepped,     // reached by the previous or next button
    Downloaded,  // being appended by the internet update
};

} // namespace numora
