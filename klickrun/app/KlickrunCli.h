#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace klickrun {

class DryRunHost;
class Interpreter;

// klickrun-cli: the click-script engine without a browser. "dry-run" runs a
// script against a saved page, so users can test their extraction scripts.
class KlickrunCli {
public:
    static constexpr long kDefaultMaxTicks = 1'000'000;

    KlickrunCli(std::ostream& out, std::ostream& err, char localeDecimalSeparator);

    // Runs the command in `args` (without the program name); returns the exit code.
    int run(std::vector<std::string> args);

private:
    struct DryRunOptions;

    int dryRun(std::vector<std::string> args);
    // Ticks until the run ends; returns the exit code.
    int runToEnd(Interpreter& engine, DryRunHost& host, long maxTicks);
    void printNewLog(const DryRunHost& host, std::size_t& printed);
    void printVariables(const Interpreter& engine);
    int usage();

    std::ostream& out_;
    std::ostream& err_;
    char decimalSeparator_;
};

} // namespace klickrun
