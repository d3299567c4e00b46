#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quellmar {

// The "--name VALUE" options of the command-line companions. A name without
// its value is a usage error (std::invalid_argument).
class CommandLineOptions {
public:
    // Takes the first "--name VALUE" out of `args`; returns VALUE or nothing.
    static std::optional<std::string> take(std::vector<std::string>& args, const std::string& name);
    // Takes every "--name VALUE" out of `args`, in their order.
    static std::vector<std::string> takeAll(std::vector<std::string>& args,
                                            const std::string& name);
    // Takes every plain "--name" switch out of `args`; whether there was one.
    static bool takeSwitch(std::vector<std::string>& args, const std::string& name);
};

} // namespace quellmar
