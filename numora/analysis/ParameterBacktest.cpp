#include "numora/analysis/ParameterBacktest.h"

#include "numora/analysis/AnalysisWindow.h"
#include "numora/analysis/BacktestCalculationWindow.h"
#include "numora/analysis/BacktestReport.h"
#include "numora/analysis/BacktestWinnings.h"
#include "numora/analysis/ChanceBaseline.h"
#include "numora/analysis/ReportOpener.h"
#include "numora/analysis/RowPrice.h"
#include "numora/slip/RepeatedNumber.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/PayoutStore.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/statistics/KeptChart.h"

#include <charconv>
#include <exception>
#include <initializer_list>
#include <limits>
#include <algorithm>
#include <utility>

namespace numora {

namespace {

// Message table lines.
constexpr int kSeedErrorLine = 16;
constexpr int kQuestionLine = 17;
constexpr int kQuestionEndLine = 18;
constexpr int kQuestionCaptionLine = 19;
constexpr int kSeedCaptionLine = 20;
constexpr int kSeedPromptLine = 21;
constexpr int kSeedSetLine = 22;
constexpr int kSeedSetEndLine = 23;
constexpr int kReportTitleLine = 24;
constexpr int kTippLine = 29;
constexpr int kPowerballLine = 30;
constexpr int kWithoutLine = 31;
constexpr int kZiehungenLine = 32;
constexpr int kEachLine = 33;
constexpr int kRowsLine = 34;

constexpr int kDaysPerWeek = 7;
constexpr int kReportedHitClasses = 6;

// The words of the summary, one blank between two where a table line does
// not bring its own.
std::string spaced(std::initializer_list<std::string> words) {
    std::string text;
    for (const std::string& word : words) {
        if (word.empty())
            continue;
        if (!text.empty() && text.back() != ' ' && word.front() != ' ')
            text += ' ';
        text += word;
    }
    return text;
}

// CheckBox20 (the number list before drawing) is off while the rounds run,
// and comes back however the run ends.
class NumberListOff {
public:
    NumberListOff(TBerechnungsParameter& parameters, AnalysisWindow& window)
        : parameters_(parameters), window_(window), saved_(parameters.CheckBox20) {
        parameters_.CheckBox20 = false;
        window_.parametersChanged();
    }
    ~NumberListOff() {
        parameters_.CheckBox20 = saved_;
        window_.parametersChanged();
    }
    NumberListOff(const NumberListOff&) = delete;
    NumberListOff& operator=(const NumberListOff&) = delete;

private:
    TBerechnungsParameter& parameters_;
    AnalysisWindow& window_;
    bool saved_;
};

} // namespace

ParameterBacktest::ParameterBacktest(CalculationParts parts, std::filesystem::path programmordner,
                                     AnalysisWindow& window, ReportOpener& opener,
                                     RandomGenerator& random)
    : parts_(parts), programmordner_(std::move(programmordner)), window_(window), opener_(opener),
      random_(random) {}

ParameterBacktest::Outcome ParameterBacktest::BitBtn9Click(int today) {
    const MessageTable& m = parts_.messages;
    DrawDisplay& display = parts_.display;
    if (!window_.askYesNo(m.Meldung(kQuestionLine) + DayCount::format(display.pickerDay()) +
                              m.Meldung(kQuestionEndLine),
                          m.Meldung(kQuestionCaptionLine)))
        return Outcome::NotStarted;
    const NumberListOff numberListOff(parts_.parameters, window_);
    const KeptChart keptChart(parts_.chart);
    const int start = display.pickerDay();
    display.ziehungWaehlen(start);
    window_.drawChanged();
    parts_.Komplettcheck();
    window_.slipChanged();

    const std::string preset = seedPreset(random_.seed());
    const std::string text =
        window_.askText(m.Meldung(kSeedCaptionLine), m.Meldung(kSeedPromptLine), preset)
            .value_or(preset);
    const std::optional<std::uint32_t> seed = parseSeed(text);
    if (!seed) {
        window_.showError(m.Meldung(kSeedErrorLine));
        return Outcome::SeedRejected;
    }
    const std::optional<RowPrice::Price> rowPrice = RowPrice::ask(window_, *rowPrice_);
    if (!rowPrice)
        return Outcome::PriceRejected;
    random_.setSeed(*seed);
    window_.showStatus(1, m.Meldung(kSeedSetLine) + std::to_string(*seed) +
                              m.Meldung(kSeedSetEndLine));
    return run(*seed, start, today, *rowPrice);
}

ParameterBacktest::Outcome ParameterBacktest::run(std::uint32_t seed, int start, int today,
                                                  RowPrice::Price rowPrice) {
    result_ = {};
    report_.clear();
    refusals_.clear();
    const PayoutTable payouts = PayoutStore(parts_.drawFile.folder()).load();
    BacktestWinnings winnings(payouts, rowPrice);
    winnings_ = &winnings;
    const struct Forget {
        BacktestWinnings*& winnings;
        ~Forget() { winnings = nullptr; }
    } forget{winnings_};
    DrawDisplay& display = parts_.display;
    const int expected = expectedRounds(start);
    int roundNumber = 0;
    try {
        // The round that starts at the newest draw does not move the date
        // and is the last; it checks its slip against the newest draw itself.
        for (int previous = today; previous != start && display.hasCurrent();
             start = display.pickerDay()) {
            previous = start;
            ++roundNumber;
            round(seed, roundNumber, std::max(expected, roundNumber));
            if (stopRequested_)
                return Outcome::Stopped;
        }
    } catch (const std::exception& error) {
        // The cause follows the established text, which alone would blame the seed.
        window_.showError(parts_.messages.Meldung(kSeedErrorLine) + "\n" + error.what());
        return Outcome::Failed;
    }
    const Wording& wording = window_.wording();
    report_ = reportLines(parts_.messages, result_, parts_.parameters.AnzahlReihen(), wording);
    const std::vector<std::string> euroLines = winnings.reportLines(wording);
    report_.insert(report_.end(), euroLines.begin(), euroLines.end());
    report_.insert(report_.end(), refusals_.begin(), refusals_.end());
    report_.insert(report_.end(), payouts.problems().begin(), payouts.problems().end());
    BacktestReport::saveAndOpen(programmordner_, report_, opener_, window_);
    return Outcome::Reported;
}

void ParameterBacktest::round(std::uint32_t seed, int number, int expected) {
    DrawDisplay& display = parts_.display;
    window_.showStatus(1, Wording::arg(window_.wording().translate("ParameterBacktest",
                                                                   "Runde %1 von etwa %2, %3"),
                                       {std::to_string(number), std::to_string(expected),
                                        DayCount::format(display.pickerDay())}));
    window_.processEvents();
    if (stopRequested_)
        return;
    BacktestCalculationWindow calculationWindow(window_, stopRequested_);
    calculateRound(parts_, calculationWindow, seed);
    if (stopRequested_)
        return;
    // The first draw at least a week later, or the newest draw.
    const int roundDay = display.pickerDay();
    display.setPickerDay(roundDay + kDaysPerWeek);
    display.ziehungWaehlen(display.pickerDay());
    window_.drawChanged();
    parts_.Komplettcheck();
    window_.slipChanged();
    // A locked row that repeats a number is played in no round; the report says so once.
    for (std::string& refusal : RepeatedNumber::inRows(parts_.slip, window_.wording()))
        if (std::find(refusals_.begin(), refusals_.end(), refusal) == refusals_.end())
            refusals_.push_back(std::move(refusal));
    // The last round checks its slip against the draw it was calculated
    // with; no one could have played that, so it counts nowhere.
    if (display.pickerDay() == roundDay)
        return;
    ++result_.runden;
    for (std::size_t hits = 0; hits < kReportedHitClasses; ++hits)
        for (std::size_t column = 0; column < 3; ++column) {
            const int rows = parts_.check.Trefferstatistik[hits][column];
            result_.summen[hits][column] += rows;
            result_.verglichen[hits] += rows;
        }
    if (winnings_) {
        winnings_->addRound(display.aktuelleZiehung().day(), parts_.check.Trefferstatistik);
        if (parts_.slip.playsSecondDraw())
            winnings_->addSecondDraw(display.aktuelleZiehung().day(), parts_.slip);
    }
}

int ParameterBacktest::expectedRounds(int start) const {
    const DrawDisplay& display = parts_.display;
    if (!display.hasCurrent())
        return 0;
    int newest = display.pickerDay();
    parts_.drawFile.forEach([&newest](const TZiehung& draw) { newest = draw.day(); });
    // Each round moves a week or more; the move onto the newest draw may be
    // shorter, and the round at the newest draw comes on top.
    const int days = std::max(0, newest - std::max(start, display.pickerDay()));
    return (days + kDaysPerWeek - 1) / kDaysPerWeek + 1;
}

Tippberechnung::Outcome ParameterBacktest::calculateRound(CalculationParts parts,
                                                          TippberechnungWindow& window,
                                                          std::uint32_t seed) {
    // The clock of this generator reads its own seed, so a reseed from the
    // clock continues the sequence: the round depends on the seed alone.
    const RandomGenerator* self = nullptr;
    RandomGenerator random([&self] { return self->seed(); }, seed);
    self = &random;
    return Tippberechnung(parts, window, random).Label28Click();
}

std::vector<std::string> ParameterBacktest::reportLines(const MessageTable& m, const Result& result,
                                                        int rows, const Wording& w) {
    std::vector<std::string> lines;
    // The title ends with a line feed, so an empty line follows it.
    lines.push_back(m.Meldung(kReportTitleLine));
    lines.emplace_back();
    lines.push_back(m.Meldung(kWithoutLine) + " " + m.Meldung(kPowerballLine) + "\t1x " +
                    m.Meldung(kPowerballLine));
    for (std::size_t i = 0; i < kReportedHitClasses; ++i) {
        const auto& sums = result.summen[i];
        lines.push_back(std::to_string(i) + "x\t=> " + std::to_string(sums[0]) + "\t\t=> " +
                        std::to_string(sums[1]));
    }
    // The summary starts with a line feed.
    lines.emplace_back();
    lines.push_back(m.Meldung(kZiehungenLine) + ": " +
                    spaced({std::to_string(result.runden), m.Meldung(kEachLine),
                            std::to_string(rows), m.Meldung(kTippLine)}) +
                    " => " + std::to_string(rows * result.runden) + " " + m.Meldung(kRowsLine));
    for (std::string& line : ChanceBaseline::comparisonLines(
             w.translate("ParameterBacktest", "Mittlere Treffer je Reihe"), result.verglichen, w))
        lines.push_back(std::move(line));
    return lines;
}

std::string ParameterBacktest::seedPreset(std::uint32_t seed) {
    constexpr std::uint32_t kPastLargest = 100000000;
    const std::uint32_t shown = seed % kPastLargest;
    return std::to_string(shown == 0 ? 1 : shown);
}

std::optional<std::uint32_t> ParameterBacktest::parseSeed(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-')
        ++first;
    long long value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    // A negative seed stands for the same 32 bits as its unsigned value.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value) & 0xFFFFFFFFll);
}

} // namespace numora
