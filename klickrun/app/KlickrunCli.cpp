/*
 * Runs the klickrun-cli commands, of which only dry-run is handled here. Options are taken out of
 * the argument list first, and the one entry left must be the script. The script then ticks on an
 * Interpreter against a DryRunHost that serves the saved page. The log is printed as it grows, and
 * the four variables are printed at the end. Usage errors give 2, failed runs 1.
 */
#include "klickrun/app/KlickrunCli.h"

#include "common/CommandLineOptions.h"
#include "common/TextFile.h"
#include "klickrun/app/DryRunHost.h"
#include "klickrun/script/Interpreter.h"

#include <optional>
#include <ostream>
#include <stdexcept>

namespace klickrun {

namespace {

// A missing option keeps the locale's separator; "," is taken, while ",." or an empty value
// throws.
char separatorOption(const std::optional<std::string>& given, char fallback) {
    if (!given)
        return fallback;
    if (given->size() != 1)
        throw std::invalid_argument("--decimal needs one character, not \"" + *given + "\"");
    return given->front();
}

// "0", "-5" or text that is no integer throw; a missing option gives 1'000'000 ticks.
long maxTicksOption(const std::optional<std::string>& given) {
    if (!given)
        return KlickrunCli::kDefaultMaxTicks;
    const std::optional<int> ticks = NumberFormat::parseInt(*given);
    if (!ticks || *ticks <= 0)
        throw std::invalid_argument("--max-ticks needs a positive number, not \"" + *given + "\"");
    return *ticks;
}

// Splits at the first '=', so "TEXT1=a=b" sets "a=b". Numbers are read with the engine's number
// format, so the --decimal separator applies, e.g. "ZAHL1=2,5" with ','.
void preset(Interpreter& engine, const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    const std::string name = assignment.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : assignment.substr(equals + 1);
    ScriptVariables& v = engine.variables();
    const auto number = [&]() {
        const std::optional<double> parsed = engine.numbers().parse(value);
        if (!parsed)
            throw std::invalid_argument("\"" + value + "\" is no number for " + name);
        return *parsed;
    };
    // The split above already gave an empty value for npos; the missing '=' is reported only here,
    // before any variable changes.
    if (equals == std::string::npos)
        throw std::invalid_argument("--set needs NAME=VALUE, not \"" + assignment + "\"");
    if (name == "TEXT1")
        v.TEXT1 = value;
    else if (name == "TEXT2")
        v.TEXT2 = value;
    else if (name == "ZAHL1")
        v.ZAHL1 = number();
    else if (name == "ZAHL2")
        v.ZAHL2 = number();
    else
        throw std::invalid_argument("--set knows TEXT1, TEXT2, ZAHL1 and ZAHL2, not \"" + name +
                                    "\"");
}

} // namespace

KlickrunCli::KlickrunCli(std::ostream& out, std::ostream& err, char localeDecimalSeparator)
    : out_(out), err_(err), decimalSeparator_(localeDecimalSeparator) {}

// A std::invalid_argument from any step counts as a usage error (2); any other exception, e.g. an
// unreadable file, counts as a failed run (1).
int KlickrunCli::run(std::vector<std::string> args) {
    try {
        if (args.empty())
            return usage();
        const std::string command = args.front();
        args.erase(args.begin());
        if (command == "dry-run")
            return dryRun(args);
        err_ << "klickrun-cli: unknown command \"" << command << "\"\n";
        return usage();
    } catch (const std::invalid_argument& error) {
        err_ << "klickrun-cli: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        err_ << "klickrun-cli: " << error.what() << "\n";
        return 1;
    }
}

int KlickrunCli::dryRun(std::vector<std::string> args) {
    // Each take removes its option and value from args, so the later check finds only the script
    // left.
    const std::optional<std::string> page = quellmar::CommandLineOptions::take(args, "--page");
    const char separator =
        separatorOption(quellmar::CommandLineOptions::take(args, "--decimal"), decimalSeparator_);
    const std::vector<std::string> presets = quellmar::CommandLineOptions::takeAll(args, "--set");
    const long maxTicks = maxTicksOption(quellmar::CommandLineOptions::take(args, "--max-ticks"));
    if (!page)
        throw std::invalid_argument("dry-run needs --page FILE");
    if (args.size() != 1)
        throw std::invalid_argument("dry-run needs exactly one script");

    DryRunHost host(quellmar::TextFile::read(*page));
    Interpreter engine(host.host(), EngineSettings{separator, {}});
    // Presets go in before the script starts, in the order given, so a later --set of the same
    // name wins.
    for (const std::string& assignment : presets)
        preset(engine, assignment);
    engine.startFromCommandLine(args.front());
    const int exitCode = runToEnd(engine, host, maxTicks);
    // The variables are printed whatever the exit code, so a failed run still shows how far they
    // got.
    printVariables(engine);
    return exitCode;
}

// Each tick first answers a pending navigation while the timer is off. A timer that stays off
// means the engine halted, which exits with 1 and the first remaining line. Otherwise the host's
// clock moves on by the timer's interval before the engine's tick runs.
int KlickrunCli::runToEnd(Interpreter& engine, DryRunHost& host, long maxTicks) {
    std::size_t printed = 0;
    for (long tick = 0; tick < maxTicks; ++tick) {
        if (!engine.timer().enabled && host.navigationPending) {
            // The saved page stands for every page the script opens.
            host.navigationPending = false;
            engine.onDocumentComplete();
        }
        if (!engine.timer().enabled) {
            const std::string line =
                engine.Scriptzeilen().empty() ? "" : engine.Scriptzeilen().front();
            printNewLog(host, printed);
            err_ << "klickrun-cli: the run stopped at the line \"" << line << "\"\n";
            return 1;
        }
        host.advance(std::chrono::milliseconds(engine.timer().intervalMs));
        const TickResult result = engine.Timer1Timer();
        printNewLog(host, printed);
        if (result == TickResult::Ended || result == TickResult::Quit)
            return 0;
        // The engine did not move past this line, so ticking on would only repeat it.
        if (result == TickResult::NotConsumed) {
            err_ << "klickrun-cli: the line \"" << engine.Scriptzeilen().front()
                 << "\" is never consumed\n";
            return 1;
        }
    }
    err_ << "klickrun-cli: the script did not end within " << maxTicks << " ticks\n";
    return 1;
}

// The index is kept by the caller across calls, so each log entry is looked at once. Entries
// starting with "publish " are passed over.
void KlickrunCli::printNewLog(const DryRunHost& host, std::size_t& printed) {
    for (; printed < host.log.size(); ++printed)
        if (host.log[printed].rfind("publish ", 0) != 0)
            out_ << host.log[printed] << "\n";
}

void KlickrunCli::printVariables(const Interpreter& engine) {
    const ScriptVariables& v = engine.state().variables;
    out_ << "TEXT1=" << v.TEXT1 << "\n"
         << "TEXT2=" << v.TEXT2 << "\n"
         << "ZAHL1=" << engine.numbers().format(v.ZAHL1) << "\n"
         << "ZAHL2=" << engine.numbers().format(v.ZAHL2) << "\n";
}

// Always returns 2, so a missing command also counts as a usage error.
int KlickrunCli::usage() {
    err_
        << "usage: klickrun-cli dry-run SCRIPT --page FILE [--decimal SEP] [--set NAME=VALUE ...]\n"
           "                    [--max-ticks N]\n"
           "  runs SCRIPT against the saved page FILE (its text is the page body's HTML)\n"
           "  and prints what the script did, then TEXT1, TEXT2, ZAHL1 and ZAHL2\n"
           "       klickrun-cli run SCRIPT.qks [--page ADDRESS] [--zahl1 V] [--text1 V]\n"
           "                    [--zahl2 V] [--text2-file FILE] [--log FILE] [--picture FILE]\n"
           "  runs SCRIPT in the browser without a window, on the page ADDRESS opened first\n";
    return 2;
}

} // namespace klickrun
