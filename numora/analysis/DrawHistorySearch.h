#pragma once

#include "numora/generator/CalculationParts.h"

#include <string>

namespace numora {

class AnalysisWindow;
struct TZiehung;

// "Tipps in DB suchen" (SpeedButton4): compares the twelve rows of the slip
// with every draw from Startdatum to Enddatum, both included, and asks
// whether to go on whenever a row reaches the entered number of hits. Each
// draw becomes AktuelleZiehung in turn; the chosen draw's position and
// DateTimePicker1 stay, so the previous/next buttons go on from there.
class DrawHistorySearch {
public:
    enum class Outcome {
        Completed, // every draw of the window was compared
        Stopped,   // a question was not answered with Yes
    };

    DrawHistorySearch(CalculationParts parts, AnalysisWindow& window);

    // SpeedButton4Click. A threshold that is not an integer throws
    // ConversionError before the draw file is opened.
    Outcome SpeedButton4Click();

    // The draw lines of the last draw compared (Label29/Label35, Label13).
    const std::string& label29() const { return label29_; }
    const std::string& label13() const { return label13_; }

private:
    int askThreshold() const;
    bool compareRows(const TZiehung& draw, int threshold);
    void showDraw(const TZiehung& draw);

    CalculationParts parts_;
    AnalysisWindow& window_;
    std::string label29_;
    std::string label13_;
};

} // namespace numora
