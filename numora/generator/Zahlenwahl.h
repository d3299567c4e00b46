#pragma once

#include "numora/slip/Colour.h"
#include "numora/slip/TTippSchein.h"
#include "numora/generator/Zahlenpool.h"

#include <array>
#include <string>
#include <vector>

namespace numora {

class MessageTable;
class RandomGenerator;

// The number choice list TForm6 ("Welche Zahlen für die Berechnung") as a
// model: one box per number, checked when the number is chosen, its hint the
// number's weight as text. The calculation shows its pool here and can build
// the pool again from it; the row editor picks a row's numbers here, by hand
// or by the animated random draw of "&Zufall". The dialog lives as long as
// the main window, so its boxes keep their state between uses.
class Zahlenwahl {
public:
    static constexpr int kBoxes = 49;
    static constexpr int kMostPicks = 26;
    static constexpr const char* kDesignCaption = "Welche Zahlen für die Berechnung";

    // What ShowModal returned: BitBtn1, BitBtn3 "&Rechnen", anything else.
    enum class Ergebnis { OK, Rechnen, Abbruch };

    struct Box {
        bool checked = true;
        std::string hint;
        Colour colour = Colour::InfoBk;
    };

    // Box n is 1..49.
    const Box& box(int n) const { return boxes_[static_cast<std::size_t>(n - 1)]; }
    Box& box(int n) { return boxes_[static_cast<std::size_t>(n - 1)]; }

    std::string caption = kDesignCaption;
    bool rechnenVisible = true; // BitBtn3
    bool zufallVisible = false; // BitBtn4
    std::string zufallCaption;  // BitBtn4's caption
    std::string idleCaption;    // "Zufall"
    std::string runningCaption; // "Stop"
    int boxesInUse = kBoxes;
    int picksWanted = 5;
    bool timerRunning() const { return timerRunning_; }
    const std::vector<int>& picks() const { return picks_; }
    int fixedPicks() const { return fixedPicks_; }

    // The calculation: every number checked that has entries in the pool,
    // its hint the count of entries.
    void showPool(const Zahlenpool& pool, const MessageTable& messages);
    // "&Rechnen": a checked box of weight w (an empty hint reads "0", a weight
    // of 0 counts as 1) gives w + 1 entries, a negative weight none. The pool
    // starts with an empty place, which a draw that hits it simply repeats.
    // A hint that is no integer throws ConversionError.
    Zahlenpool rebuildPool();

    // The value list (.qlw): one line per box in use, the weight of a checked
    // box (an empty hint becomes "1" first) or an empty line.
    std::vector<std::string> saveLines();
    // A non-empty line checks its box and becomes its hint; an empty or
    // missing line unchecks it with the hint "1". The text is taken as it is.
    void loadLines(const std::vector<std::string>& lines);
    // The proposed file name: the day as yyyymmdd with ".qlw".
    static std::string proposedFileName(int day);

    // BitBtn4Click: starts the draw, fixes the next pick, or stops.
    void zufallClick();
    // Timer1Timer: shows the fixed picks and draws the running ones anew,
    // never a number twice.
    void timerTick(RandomGenerator& random);
    // FormClose: the timer stops and the button shows its idle caption.
    void formClose();

    // The row editor: the row's numbers checked and yellow, everything else
    // unchecked; the marking ends at the first cell that holds no number.
    void showRow(const TTippSchein& slip, int r, const MessageTable& messages);
    // After OK: the checked numbers, lowest first, into the row's number
    // cells, at most five; cells left over and the chance cell keep their text.
    void writeRow(TTippSchein& slip, int r) const;
    // Whatever the result: the list is the calculation's again.
    void endRowEdit(const MessageTable& messages);

private:
    void resetBoxes();
    void checkPick(int number);

    std::array<Box, kBoxes> boxes_{};
    std::vector<int> picks_;
    int fixedPicks_ = 1;
    bool timerRunning_ = false;
};

} // namespace numora
