#pragma once

#include "numora/generator/CalculationParts.h"
#include "numora/texts/Wording.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace numora {

class AnalysisWindow;
class BacktestWinnings;
class MessageTable;
class ReportOpener;
struct TZiehung;

// "Historische Analyse beginnend mit dem oben gewähltem Datum" (BitBtn19):
// from the chosen draw on, puts each draw into row 1 of the slip, compares it
// with every earlier draw from Startdatum on and with the draw that follows
// it, counts both by hits and writes the report. A match with at least the
// entered number of hits asks whether to go on.
class DrawBacktest {
public:
    enum class Outcome {
        NotStarted, // the question was not answered with Yes
        Stopped,    // No at a match, or the stop was clicked; no report
        Reported,   // the report was written and opened
    };

    // Comparisons by hits 0..6.
    using Treffer = std::array<int, 7>;

    DrawBacktest(CalculationParts parts, std::filesystem::path programmordner,
                 AnalysisWindow& window, ReportOpener& opener);

    // BitBtn19Click. A threshold that is not an integer throws ConversionError.
    Outcome BitBtn19Click();
    // A second click on the button ends the run before its next draw.
    void requestStop() { stopRequested_ = true; }
    // The row price setting, the preset of the price question, which keeps
    // the answer; without it each run starts with no price set, each draw
    // costing what a row cost in its day.
    void setRowPriceSetting(std::string& setting) { rowPrice_ = &setting; }

    const Treffer& trefferFrueher() const { return trefferFrueher_; }
    const Treffer& trefferNaechste() const { return trefferNaechste_; }
    const std::vector<std::string>& report() const { return report_; }

    static std::vector<std::string> reportLines(const MessageTable& messages,
                                                const Treffer& frueher, const Treffer& naechste,
                                                const Wording& wording = Wording());

private:
    bool round(int& scratchStart, int& limit, int threshold);
    void putIntoRowOne(const TZiehung& draw);
    bool compareWithEarlier(int scratchStart, int end, int threshold, int& newest);

    CalculationParts parts_;
    // The report is written into this folder.
    std::filesystem::path programmordner_;
    AnalysisWindow& window_;
    ReportOpener& opener_;
    bool stopRequested_ = false;
    std::string ownRowPrice_;
    std::string* rowPrice_ = &ownRowPrice_;
    BacktestWinnings* winnings_ = nullptr;
    Treffer trefferFrueher_{};
    Treffer trefferNaechste_{};
    std::vector<std::string> report_;
};

} // namespace numora
