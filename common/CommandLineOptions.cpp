/*
 * Pulls options out of an argument vector in place, so that whatever no caller takes stays behind
 * as positional arguments; takeAll repeats take until no match is left.
 */
#include "common/CommandLineOptions.h"

#include <algorithm>
#include <stdexcept>

namespace quellmar {

std::optional<std::string> CommandLineOptions::take(std::vector<std::string>& args,
                                                    const std::string& name) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name)
            continue;
        // A name in last place throws rather than returning nothing, so a missing value is never
        // silently ignored.
        if (i + 1 >= args.size())
            throw std::invalid_argument(name + " needs a value");
        std::string value = args[i + 1];
        const auto at = args.begin() + static_cast<std::ptrdiff_t>(i);
        // For {"check", "--from", "a", "b"} and "--from", this returns "a" and leaves {"check",
        // "b"}.
        args.erase(at, at + 2);
        return value;
    }
    return std::nullopt;
}

std::vector<std::string> CommandLineOptions::takeAll(std::vector<std::string>& args,
                                                     const std::string& name) {
    std::vector<std::string> values;
    // Each take searches again from the front, because the erase shifted the later arguments.
    while (std::optional<std::string> value = take(args, name))
        values.push_back(*value);
    return values;
}

bool CommandLineOptions::takeSwitch(std::vector<std::string>& args, const std::string& name) {
    // remove and erase drop every copy of the switch, not only the first.
    const auto end = std::remove(args.begin(), args.end(), name);
    const bool found = end != args.end();
    args.erase(end, args.end());
    return found;
}

} // namespace quellmar
