/*
 * Runs the back-tests of numora-cli. Each command first takes its options out of the argument
 * list. It then loads the stored settings into a NumoraSession on the program folder and applies
 * the options on top of them. Finally it drives ParameterBacktest or DrawBacktest through
 * CliAnalysisWindow, which answers the window's dialogs without a screen. The report lines go to
 * the output stream and every notice goes to the error stream. A run returns 0 only when the
 * back-test ends as Reported.
 */
#include "numora/app/AnalysisCommands.h"

#include "common/CommandLineOptions.h"
#include "numora/analysis/AnalysisWindow.h"
#include "numora/analysis/DrawBacktest.h"
#include "numora/analysis/ParameterBacktest.h"
#include "numora/analysis/ReportOpener.h"
#include "numora/analysis/RowPrice.h"
#include "numora/draws/EuroText.h"
#include "numora/draws/DayCount.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/shell/Einstellungen.h"
#include "numora/shell/FensterEinstellungen.h"
#include "numora/shell/NumoraSession.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace numora {

namespace {

// The window's questions answered without a window.
class CliAnalysisWindow : public AnalysisWindow {
public:
    CliAnalysisWindow(std::ostream& err, std::optional<std::string> seed)
        : err_(err), seed_(std::move(seed)) {}

    // Every yes/no question is answered Yes, so no back-test stops at a confirmation.
    bool askYesNo(const std::string&, const std::string&) override { return true; }
    // The row-price question is answered with its own preset, so the price the back-test offers
    // stands. Every other text question gets the seed. With no seed, as in drawtest, it gets
    // nothing, which is what a cancelled box gives.
    std::optional<std::string> askText(const std::string& caption, const std::string&,
                                       const std::string& preset) override {
        // The row price comes as the question's preset, from --price.
        if (caption == RowPrice::kCaption)
            return preset;
        return seed_;
    }
    // Errors keep the command-line prefix. Status, progress and view updates have no screen to
    // reach, so they do nothing.
    void showError(const std::string& text) override { err_ << "numora-cli: " << text << "\n"; }
    void showStatus(int, const std::string&) override {}
    void processEvents() override {}
    void busy(bool) override {}
    void showTippTab() override {}
    void showDrawLines(const std::string&, const std::string&) override {}
    void slipChanged() override {}
    void parametersChanged() override {}
    void drawChanged() override {}

private:
    std::ostream& err_;
    std::optional<std::string> seed_;
};

// The report is printed by the command itself.
class NoReportOpener : public ReportOpener {
public:
    // Answers that the report was opened, while the command prints the report's lines itself.
    bool open(const std::filesystem::path&) override { return true; }
};

// --from is required. A missing or unparseable date throws invalid_argument, which numora-cli
// reports with exit code 2.
int dateOption(std::vector<std::string>& args) {
    const std::optional<std::string> from = quellmar::CommandLineOptions::take(args, "--from");
    if (!from)
        throw std::invalid_argument("--from DD.MM.YYYY is missing");
    const std::optional<int> day = DayCount::parse(*from);
    if (!day)
        throw std::invalid_argument("\"" + *from + "\" is not a date DD.MM.YYYY");
    return *day;
}

// --price 2,20: the price of one row; without it the stored price, or none
// set (each draw's price).
std::string priceOption(std::vector<std::string>& args, const std::string& stored) {
    // The price text is checked but kept as typed, so "2,20" stays "2,20" and becomes the
    // row-price setting. An unusable text fails here as an argument error rather than inside the
    // back-test.
    const std::optional<std::string> price = quellmar::CommandLineOptions::take(args, "--price");
    if (!price)
        return stored;
    if (!EuroText::parse(*price))
        throw std::invalid_argument("--price \"" + *price + "\" is not an amount like 2,20");
    return *price;
}

// Called only after every option has been taken, so the first leftover is named, whether it is a
// typo or an option of another command.
void noMoreArguments(const std::vector<std::string>& args) {
    if (!args.empty())
        throw std::invalid_argument("unexpected argument \"" + args.front() + "\"");
}

// Accepts only a whole decimal int. "12" and "-3" pass. "12a" fails the end check, "" is refused
// as empty, and a value beyond int gives result_out_of_range; each of those yields nothing.
std::optional<int> integer(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Returns true after telling the user, so the caller can return exit code 1 before any back-test
// starts.
bool drawFileMissing(const NumoraSession& session, std::ostream& err) {
    if (session.drawFile.exists())
        return false;
    err << "numora-cli: no draw file (" << session.drawFile.path().string() << ")\n";
    return true;
}

} // namespace

AnalysisCommands::AnalysisCommands(std::ostream& out, std::ostream& err,
                                   std::filesystem::path folder, quellmar::RegistryStore* settings,
                                   Clock clock)
    : out_(out), err_(err), folder_(std::move(folder)), settings_(settings),
      clock_(std::move(clock)) {
    // The window seeds from a high-resolution counter; so does the command line.
    if (!clock_)
        clock_ = [] {
            // The cast keeps only the low 32 bits of the steady clock's tick count.
            return static_cast<std::uint32_t>(
                std::chrono::steady_clock::now().time_since_epoch().count());
        };
}

int AnalysisCommands::backtest(std::vector<std::string> args) {
    const int from = dateOption(args);
    std::optional<std::string> seed = quellmar::CommandLineOptions::take(args, "--seed");
    // --set may repeat. Every assignment is applied after the stored settings are loaded, so it
    // overrides them.
    const std::vector<std::string> settings = quellmar::CommandLineOptions::takeAll(args, "--set");
    const bool second = quellmar::CommandLineOptions::takeSwitch(args, "--second");
    NumoraSession session(folder_);
    // The price is taken only once the session has loaded the stored settings, because the stored
    // row price is its fallback. noMoreArguments runs after every option is out.
    std::string rowPrice = priceOption(args, loadSettings(settings_, session).Reihenpreis);
    noMoreArguments(args);
    // This only turns the option on. Without --second the slip keeps what the session holds.
    if (second)
        session.slip.setPlaysSecondDraw(true);
    // The seed is checked before the draw file, so a bad seed is an argument error even when there
    // are no draws.
    if (seed && !ParameterBacktest::parseSeed(*seed))
        throw std::invalid_argument("--seed \"" + *seed + "\" is not a 32-bit integer");
    for (const std::string& setting : settings)
        setParameter(session.parameters, setting);
    if (drawFileMissing(session, err_))
        return 1;
    // The picker day carries --from into the back-test through the session.
    session.AutoPruefung = true;
    session.display.setPickerDay(from);
    RandomGenerator random(clock_);
    // The generator is always reseeded from the clock. Without --seed, that seed is printed and
    // also handed to the seed question, so the run can be repeated with --seed. parseSeed cannot
    // fail in the print below: the text was either checked above or produced by to_string from a
    // 32-bit seed.
    random.reseedFromClock();
    if (!seed)
        seed = std::to_string(random.seed());
    // The status line of the window, so that a run can be repeated.
    err_ << "Glückszahl " << *ParameterBacktest::parseSeed(*seed) << " gesetzt\n";
    // The window gets the same seed text that was printed.
    CliAnalysisWindow window(err_, seed);
    NoReportOpener opener;
    ParameterBacktest backtest(session.calculationParts(), session.Programmordner, window, opener,
                               random);
    backtest.setRowPriceSetting(rowPrice);
    // Any outcome but Reported gives exit code 1 and prints no report.
    if (backtest.BitBtn9Click(DayCount::today()) != ParameterBacktest::Outcome::Reported)
        return 1;
    return printReport(backtest.report());
}

// Follows the same order as backtest, but without a seed or --set. CliAnalysisWindow is built
// without a seed, so every text question except the row price is answered as cancelled.
int AnalysisCommands::drawtest(std::vector<std::string> args) {
    const int from = dateOption(args);
    const bool second = quellmar::CommandLineOptions::takeSwitch(args, "--second");
    NumoraSession session(folder_);
    std::string rowPrice = priceOption(args, loadSettings(settings_, session).Reihenpreis);
    noMoreArguments(args);
    if (second)
        session.slip.setPlaysSecondDraw(true);
    if (drawFileMissing(session, err_))
        return 1;
    session.AutoPruefung = true;
    session.display.setPickerDay(from);
    CliAnalysisWindow window(err_, std::nullopt);
    NoReportOpener opener;
    DrawBacktest backtest(session.calculationParts(), session.Programmordner, window, opener);
    backtest.setRowPriceSetting(rowPrice);
    if (backtest.BitBtn19Click() != DrawBacktest::Outcome::Reported)
        return 1;
    return printReport(backtest.report());
}

// Without a store, the default-constructed settings are returned and the session is left as built.
// With a store, EinstellungenLaden fills both.
FensterEinstellungen AnalysisCommands::loadSettings(quellmar::RegistryStore* settings,
                                                   NumoraSession& session) {
    FensterEinstellungen fenster;
    if (settings)
        EinstellungenLaden(*settings, session, fenster);
    return fenster;
}

int AnalysisCommands::printReport(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        out_ << line << "\n";
    return 0;
}

void AnalysisCommands::setParameter(TBerechnungsParameter& parameters,
                                    const std::string& assignment) {
    // The text is split at the first '='. "NAME=5" gives NAME and 5. "a=b=3" leaves the value text
    // "b=3", which is refused, and a text with no '=' is refused too.
    const std::size_t equals = assignment.find('=');
    const std::string name = assignment.substr(0, equals);
    const std::optional<int> value =
        equals == std::string::npos ? std::nullopt : integer(assignment.substr(equals + 1));
    if (!value)
        throw std::invalid_argument("--set \"" + assignment + "\" is not NAME=NUMBER");
    // Up-downs are searched first, matching either the control's name or its edit's name. The
    // first match is set and ends the search.
    for (const TBerechnungsParameter::NamedUpDown& upDown : parameters.upDowns()) {
        if (upDown.name != name && upDown.editName != name)
            continue;
        UpDownModel& model = *upDown.model;
        // The designed range bounds the value. With a range of 0..10, a value of 11 throws a
        // message naming 0..10.
        if (*value < model.designMinimum() || *value > model.designMaximum())
            throw std::invalid_argument("--set " + name + ": " + std::to_string(*value) +
                                        " is outside " + std::to_string(model.designMinimum()) +
                                        ".." + std::to_string(model.designMaximum()));
        model.setPosition(*value);
        return;
    }
    // Check boxes and radio buttons come second and match by name only.
    for (const TBerechnungsParameter::NamedCheck& check : parameters.checks()) {
        if (check.name != name)
            continue;
        // Only 0 or 1 is taken. "RadioButton" has 11 letters, so "RadioButton3=1" passes the
        // number 3 to checkRadioButton. A 0 clears only that one flag.
        if (*value != 0 && *value != 1)
            throw std::invalid_argument("--set " + name + " takes 0 or 1");
        // One radio button of the chance choice is always the checked one.
        if (name.rfind("RadioButton", 0) == 0 && *value == 1)
            parameters.checkRadioButton(std::stoi(name.substr(11)));
        else
            *check.value = *value == 1;
        return;
    }
    // A name that matches neither list throws, so a misspelt --set always ends the command with an
    // argument error.
    throw std::invalid_argument("--set: no calculation parameter \"" + name + "\"");
}

} // namespace numora
