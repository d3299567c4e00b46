#pragma once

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

// numora-cli tips: the slip calculation without a window, on the program
// folder's draw file, with the parameters of the stored settings (or the
// designed defaults), each --set NAME=VALUE overriding one control, --end
// setting Enddatum and --seed setting the seed as the lucky number does.
// Prints "r: z1 z2 z3 z4 z5 c" for each row (an empty row as "r:"), the
// attempts the run made and the final status line.
class TipsCommand {
public:
    using Clock = std::function<std::uint32_t()>;

    // Without `settings` the defaults hold; without `clock` a high-resolution
    // counter seeds a run without --seed.
    TipsCommand(std::ostream& out, std::filesystem::path folder,
                quellmar::RegistryStore* settings = nullptr, Clock clock = {});

    // Returns the exit code: 0 when the run drew its rows or used up its
    // budget, 1 when it could not start.
    int run(std::vector<std::string> args);

private:
    std::ostream& out_;
    std::filesystem::path folder_;
    quellmar::RegistryStore* settings_;
    Clock clock_;
};

} // namespace numora
