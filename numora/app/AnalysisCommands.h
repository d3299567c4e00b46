#pragma once

#include "numora/shell/FensterEinstellungen.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace quellmar {
class RegistryStore;
}

namespace numora {

class NumoraSession;
struct TBerechnungsParameter;

// The back-tests of numora-cli, on the stored settings as the window has them
// (or the designed defaults), each --set overriding one control. Every
// question is answered with Yes, the seed box with --seed and the threshold
// box with its preset; the report is saved as "Test.rtf" in the program
// folder, as in the window, and printed instead of opened.
class AnalysisCommands {
public:
    using Clock = std::function<std::uint32_t()>;

    // Without `settings` the defaults hold; `clock` gives the seed of a
    // back-test run without --seed, without one a high-resolution counter does.
    AnalysisCommands(std::ostream& out, std::ostream& err, std::filesystem::path folder,
                     quellmar::RegistryStore* settings = nullptr, Clock clock = {});

    // backtest --from DD.MM.YYYY [--seed N] [--set NAME=VALUE ...]
    int backtest(std::vector<std::string> args);
    // drawtest --from DD.MM.YYYY
    int drawtest(std::vector<std::string> args);

    // NAME=VALUE: an up-down (or its edit) by name and a position within its
    // designed range, or a check box or radio button and 0 or 1.
    static void setParameter(TBerechnungsParameter& parameters, const std::string& assignment);
    // The settings the window would start with, when there is a store.
    // Also returns the window's own stored values (the row price among them).
    static FensterEinstellungen loadSettings(quellmar::RegistryStore* settings,
                                             NumoraSession& session);

private:
    int printReport(const std::vector<std::string>& lines);

    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path folder_;
    quellmar::RegistryStore* settings_;
    Clock clock_;
};

} // namespace numora
