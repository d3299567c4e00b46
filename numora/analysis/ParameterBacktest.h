#pragma once

#include "numora/analysis/ChanceBaseline.h"
#include "numora/analysis/RowPrice.h"
#include "numora/generator/CalculationParts.h"
#include "numora/generator/Tippberechnung.h"
#include "numora/statistics/StatisticsView.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numora {

class AnalysisWindow;
class BacktestWinnings;
class MessageTable;
class RandomGenerator;
class ReportOpener;
class TippberechnungWindow;

// "Historische Analyse der Parameter" (BitBtn9): from the date of
// DateTimePicker1 on, once a week, computes a slip with the current
// parameters as if the chosen draw were the newest, checks it against the
// draw about a week later, sums the rows by hits and writes the report.
//
// A round sees only the draws up to its own date: every statistic, scan and
// pool of the calculation reads its window up to Enddatum, the date of
// DateTimePicker1, which is the round's draw. Every round starts from the
// entered seed and draws from a generator of its own, so the same seed,
// parameters and start date always give the same report.
class ParameterBacktest {
public:
    enum class Outcome {
        NotStarted,    // the question was not answered with Yes
        SeedRejected,  // the seed was not an integer
        Stopped,       // the stop was clicked; no report
        Failed,        // an error ended the rounds; it was shown, no report
        Reported,      // the report was written and opened
        PriceRejected, // the row price was not an amount
    };

    // Rows by [hits 0..5][0 = without chance hit, 1 = with, 2 = both bonus flags].
    using Summen = std::array<std::array<int, 3>, 6>;
    // Only the rounds checked against a later draw count: the round at the
    // newest draw checks its slip against that draw itself, which no one
    // could have played, so the hit table, the euro lines and the
    // comparison with random rows all count the same rows.
    struct Result {
        Summen summen{};
        int runden = 0;
        ChanceBaseline::HitCounts verglichen{};
    };

    ParameterBacktest(CalculationParts parts, std::filesystem::path programmordner,
                      AnalysisWindow& window, ReportOpener& opener, RandomGenerator& random);

    // BitBtn9Click. The loop runs from the date of DateTimePicker1 up to the
    // newest draw; started on `today` it runs no round at all.
    Outcome BitBtn9Click(int today);
    // The second click on the button: the run ends at the next attempt of its
    // calculation, without a report.
    void requestStop() { stopRequested_ = true; }
    // The row price setting, the preset of the price question, which keeps
    // the answer; without it each run starts with no price set, each draw
    // costing what a row cost in its day.
    void setRowPriceSetting(std::string& setting) { rowPrice_ = &setting; }

    const Result& result() const { return result_; }
    const std::vector<std::string>& report() const { return report_; }

    // The calculation of one round: the slip computed with the draw of
    // DateTimePicker1 as the newest draw, from `seed`.
    static Tippberechnung::Outcome calculateRound(CalculationParts parts,
                                                  TippberechnungWindow& window, std::uint32_t seed);
    // The report's lines, the figures of random rows after them.
    static std::vector<std::string> reportLines(const MessageTable& messages, const Result& result,
                                                int rows, const Wording& wording = Wording());
    // The seed as the box's text gives it: a 32-bit integer, signed or not.
    static std::optional<std::uint32_t> parseSeed(const std::string& text);
    // The seed box's preset: the generator's seed where it lies within the
    // range the question names (1-99999999), else its last eight digits.
    static std::string seedPreset(std::uint32_t seed);

private:
    Outcome run(std::uint32_t seed, int start, int today, RowPrice::Price rowPrice);
    void round(std::uint32_t seed, int number, int expected);
    int expectedRounds(int start) const;

    CalculationParts parts_;
    // The report is written into this folder.
    std::filesystem::path programmordner_;
    AnalysisWindow& window_;
    ReportOpener& opener_;
    RandomGenerator& random_;
    bool stopRequested_ = false;
    std::string ownRowPrice_;
    std::string* rowPrice_ = &ownRowPrice_;
    BacktestWinnings* winnings_ = nullptr;
    Result result_;
    std::vector<std::string> report_;
    // "Reihe 2: Zahl 14 mehrfach" for the rows of the rounds that could not be played.
    std::vector<std::string> refusals_;
};

} // namespace numora
