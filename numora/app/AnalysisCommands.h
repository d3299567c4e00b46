#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace numora {

struct TBerechnungsParameter;

// The back-tests of numora-cli. Every question is answered with Yes, the seed
// box with --seed and the threshold box with its preset; the report is saved
// as "Test.rtf" in the program folder, as in the window, and printed instead
// of opened.
class AnalysisCommands {
public:
    using Clock = std::function<std::uint32_t()>;

    // `clock` gives the seed of a back-test run without --seed; without one
    // a high-resolution counter does.
    AnalysisCommands(std::ostream& out, std::ostream& err, std::filesystem::path folder,
                     Clock clock = {});

    // backtest --from DD.MM.YYYY [--seed N] [--set NAME=VALUE ...]
    int backtest(std::vector<std::string> args);
    // drawtest --from DD.MM.YYYY
    int drawtest(std::vector<std::string> args);

    // NAME=VALUE: an up-down (or its edit) by name and a position within its
    // designed range, or a check box or radio button and 0 or 1.
    static void setParameter(TBerechnungsParameter& parameters, const std::string& assignment);

private:
    int printReport(const std::vector<std::string>& lines);

    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path folder_;
    Clock clock_;
};

} // namespace numora
