#pragma once

#include <string>
#include <vector>

namespace quellmar {

// Runs another program to its end with an argument vector: no shell, no
// quoting, nothing of the arguments read as a command.
class ProgramRunner {
public:
    struct Result {
        // False when the program could not be started (not installed) or
        // did not end in time.
        bool ran = false;
        int exitCode = -1;
        std::string output;
        std::string errors;
    };

    virtual ~ProgramRunner() = default;
    virtual Result run(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

} // namespace quellmar
