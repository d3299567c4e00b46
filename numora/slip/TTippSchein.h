#pragma once

#include "numora/slip/Colour.h"
#include "numora/slip/TTippReihe.h"

#include <array>
#include <optional>
#include <string>

namespace numora {

// The slip: twelve rows of seven cells (five numbers, the chance number, the
// hidden value) held as the texts the grid shows, with each row's "Tipp" label
// colour (red = locked), hits label and sum label. The widgets show this model
// and every reader and writer of the slip goes through it.
class TTippSchein {
public:
    static constexpr int kRows = 12;
    static constexpr int kCells = 7;
    static constexpr int kChanceCell = 5;
    static constexpr int kHiddenCell = 6;

    struct Row {
        std::array<std::string, kCells> cells;
        std::array<Colour, kCells> cellColours{Colour::Window, Colour::Window, Colour::Window,
                                               Colour::Window, Colour::Window, Colour::Window,
                                               Colour::Window};
        Colour tippLabelColour = Colour::WindowText;
        std::string hitsLabel;
        Colour hitsLabelColour = Colour::WindowText;
        std::string sumLabel;
    };

    // Row r is 0..11, cell c is 0..6.
    const Row& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }
    Row& row(int r) { return rows_[static_cast<std::size_t>(r)]; }
    const std::string& cell(int r, int c) const { return row(r).cells[static_cast<std::size_t>(c)]; }

    // The change handlers: the text is validated and stored in canonical form
    // or emptied (numbers 1..49, chance and hidden 1..10).
    void setCell(int r, int c, const std::string& text);
    // Sets a cell's text as it stands, without validation (the check writes
    // sorted numbers back this way).
    void setCellRaw(int r, int c, const std::string& text);

    // The lock is the "Tipp" label's font colour.
    bool isLocked(int r) const { return row(r).tippLabelColour == Colour::Red; }
    // Label30Click: window text becomes red, any other colour window text.
    void toggleLock(int r);
    void setLocked(int r, bool locked);

    // The row as numbers, or nothing when a cell is empty or not an integer.
    std::optional<TTippReihe> readRow(int r) const;
    // The five number cells of row r, or nothing when one holds no integer.
    std::optional<std::array<int, 5>> fiveNumbers(int r) const;
    // Writes the row's seven cells and its sum label.
    void writeRow(int r, const TTippReihe& reihe);
    // Empties the seven cells and gives them the window colour.
    void clearRow(int r);
    // SpeedButton11Click: empties every unlocked row, its hits and sum labels
    // included; locked rows stay as they are.
    void clearUnlockedRows();

    // The established control names of the grid.
    static std::string cellName(int r, int c);
    static std::string tippLabelName(int r);
    static std::string tippLabelCaption(int r);
    static std::string hitsLabelName(int r);
    static std::string sumLabelName(int r);
    static std::string editButtonName(int r);

    // The option "2nd tirage": every row of the slip also plays the second
    // draw (from 04.11.2019 on, for a price of its own).
    bool playsSecondDraw() const { return playsSecondDraw_; }
    void setPlaysSecondDraw(bool plays) { playsSecondDraw_ = plays; }

private:
    std::array<Row, kRows> rows_;
    bool playsSecondDraw_ = false;
};

} // namespace numora
