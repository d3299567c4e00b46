#pragma once

#include "numora/draws/DrawFile.h"
#include "numora/draws/PayoutTable.h"
#include "numora/draws/TZiehung.h"

#include <optional>

namespace numora {

// The date window of the statistics: Startdatum (DateTimePicker2) ..
// Enddatum (DateTimePicker1). A draw after Enddatum never counts; whether a
// draw on Startdatum counts differs from statistic to statistic, and the
// calculation depends on that difference.
class Statistikfenster {
public:
    enum class Start { Inclusive, Exclusive };

    // With `secondDraws` the window counts the second draws instead: each
    // draw's five numbers are those of its second draw, and a draw without
    // one is no draw of the window.
    Statistikfenster(int startdatum, int enddatum, Start start,
                     const PayoutTable* secondDraws = nullptr)
        : startdatum_(startdatum), enddatum_(enddatum), start_(start),
          secondDraws_(secondDraws) {}

    bool contains(const TZiehung& draw) const;

    // One pass over the draw file from its start: calls `visit` for each draw
    // inside the window in file order and returns how many there were.
    template <class Visitor> int forEachDraw(const DrawFile& file, Visitor&& visit) const {
        int count = 0;
        file.forEach([&](const TZiehung& draw) {
            if (!contains(draw))
                return;
            if (!secondDraws_) {
                ++count;
                visit(draw);
            } else if (const std::optional<TZiehung> second = secondDrawOf(draw)) {
                ++count;
                visit(*second);
            }
        });
        return count;
    }

private:
    std::optional<TZiehung> secondDrawOf(const TZiehung& draw) const;

    int startdatum_;
    int enddatum_;
    Start start_;
    const PayoutTable* secondDraws_;
};

} // namespace numora
