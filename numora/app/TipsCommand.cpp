/*
 * Runs the slip calculation from the command line. run takes the --seed, --end and repeated --set
 * options out of the arguments, then builds a session on the folder and sets the stored settings,
 * the pick day and each --set onto it. It hands the session's parts, a window that only keeps the
 * last status, and a seeded random generator to Tippberechnung. Afterwards it prints every slip
 * row through rowLine, then the attempt count and the final status.
 */
#include "numora/app/TipsCommand.h"

#include "common/CommandLineOptions.h"
#include "common/RegistryStore.h"
#include "numora/app/AnalysisCommands.h"
#include "numora/draws/DayCount.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/generator/Tippberechnung.h"
#include "numora/generator/TippberechnungWindow.h"
#include "numora/shell/NumoraSession.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace numora {

namespace {

// The calculation as the command line sees it: no events, the last status kept.
class CliTippberechnungWindow : public TippberechnungWindow {
public:
    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    void processEvents() override {}
    // Each status overwrites the one before, so after the run only the final line is left to
    // print.
    void showStatus(const std::string& text) override { status = text; }
    void busy(bool) override {}
    void showTippTab() override {}
    void slipChanged() override {}
    void parametersChanged() override {}
    void drawChanged() override {}

    std::string status;

private:
    std::string caption_ = "Tipps berechnen";
};

// Keeps only the low 32 bits of the steady clock's tick count; the constructor uses it when no
// Clock is passed.
std::uint32_t performanceCounter() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// A seed as the lucky number takes it: any 32-bit integer, negative ones wrapping.
std::uint32_t parseSeed(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    long long value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Accepts the signed and unsigned 32-bit ranges together, so "-1" is taken and casts to
    // 4294967295. "4294967296" or "12x" (the parse does not end at last) throw.
    if (text.empty() || error != std::errc() || end != last || value < -2147483648LL ||
        value > 4294967295LL)
        throw std::invalid_argument("--seed \"" + text + "\" is not a 32-bit integer");
    return static_cast<std::uint32_t>(value);
}

std::string rowLine(const TTippSchein& slip, int r) {
    std::string line = std::to_string(r + 1) + ":";
    // A row whose first cell is empty prints only its 1-based number, e.g. "3:" for r = 2.
    if (slip.cell(r, 0).empty())
        return line;
    for (int c = 0; c <= TTippSchein::kChanceCell; ++c)
        line += " " + slip.cell(r, c);
    return line;
}

} // namespace

TipsCommand::TipsCommand(std::ostream& out, std::filesystem::path folder,
                         quellmar::RegistryStore* settings, Clock clock)
    : out_(out), folder_(std::move(folder)), settings_(settings),
      clock_(clock ? std::move(clock) : Clock(performanceCounter)) {}

int TipsCommand::run(std::vector<std::string> args) {
    const std::optional<std::string> seed = quellmar::CommandLineOptions::take(args, "--seed");
    const std::optional<std::string> end = quellmar::CommandLineOptions::take(args, "--end");
    std::vector<std::string> settings;
    while (std::optional<std::string> setting = quellmar::CommandLineOptions::take(args, "--set"))
        settings.push_back(*setting);
    // The options are taken before this check, so only words none of them claimed remain here, and
    // these stop the run.
    if (!args.empty())
        throw std::invalid_argument("unexpected argument \"" + args.front() + "\"");

    NumoraSession session(folder_);
    AnalysisCommands::loadSettings(settings_, session);
    // The stored slip's rows stay only where they are locked, which no
    // setting is; the run writes all twelve.
    session.display.setPickerDay(DayCount::today());
    // Enddatum starts as today; a valid --end replaces it, and a malformed date stops the run
    // before any calculation.
    if (end) {
        const std::optional<int> day = DayCount::parse(*end);
        if (!day)
            throw std::invalid_argument("\"" + *end + "\" is not a date DD.MM.YYYY");
        session.display.setPickerDay(*day);
    }
    // The --set values are applied after loadSettings, so each overrides the stored value of its
    // control.
    for (const std::string& setting : settings)
        AnalysisCommands::setParameter(session.parameters, setting);
    // Without the draw file there is nothing to calculate from, so the run stops with a message
    // naming the expected path.
    if (!std::filesystem::is_regular_file(session.drawFile.path()))
        throw std::runtime_error("Lesen Sie zuerst die Daten der Ziehungen ein (" +
                                 session.drawFile.path().string() + ")");

    RandomGenerator random(clock_);
    // The clock seed is drawn first and --seed then replaces it, so the same --seed always gives
    // the same starting seed.
    random.reseedFromClock();
    if (seed)
        random.setSeed(parseSeed(*seed));
    CliTippberechnungWindow window;
    Tippberechnung calculation(session.calculationParts(), window, random);
    const Tippberechnung::Outcome outcome = calculation.Label28Click();
    for (int r = 0; r < TTippSchein::kRows; ++r)
        out_ << rowLine(session.slip, r) << "\n";
    out_ << "attempts: " << calculation.Laeufe() << "\n" << window.status << "\n";
    // Only these two outcomes count as success; every other outcome gives exit code 1.
    return outcome == Tippberechnung::Outcome::Calculated ||
                   outcome == Tippberechnung::Outcome::BudgetUsedUp
               ? 0
               : 1;
}

} // namespace numora
