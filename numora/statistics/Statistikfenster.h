#pragma once

#include "numora/draws/DrawFile.h"
#include "numora/draws/TZiehung.h"

namespace numora {

// The date window of the statistics: Startdatum (DateTimePicker2) ..
// Enddatum (DateTimePicker1). A draw after Enddatum never counts; whether a
// draw on Startdatum counts differs from statistic to statistic, and the
// calculation depends on that difference.
class Statistikfenster {
public:
    enum class Start { Inclusive, Exclusive };

    Statistikfenster(int startdatum, int enddatum, Start start)
        : startdatum_(startdatum), enddatum_(enddatum), start_(start) {}

    bool contains(const TZiehung& draw) const;

    // One pass over the draw file from its start: calls `visit` for each draw
    // inside the window in file order and returns how many there were.
    template <class Visitor> int forEachDraw(const DrawFile& file, Visitor&& visit) const {
        int count = 0;
        file.forEach([&](const TZiehung& draw) {
            if (!contains(draw))
                return;
            ++count;
            visit(draw);
        });
        return count;
    }

private:
    int startdatum_;
    int enddatum_;
    Start start_;
};

} // namespace numora
