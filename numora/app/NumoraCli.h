#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace numora {

// numora-cli: Numora's core on the command line, for scripting and for checks
// without a display. Every command takes --folder DIR, the program folder that
// holds "Numora.dat".
class NumoraCli {
public:
    NumoraCli(std::ostream& out, std::ostream& err, std::filesystem::path defaultFolder);

    // Runs the command in `args` (without the program name); returns the exit code.
    int run(std::vector<std::string> args);

private:
    int import(const std::vector<std::string>& files);
    int draws(const std::vector<std::string>& args);
    int check(const std::vector<std::string>& args);
    int stats(const std::vector<std::string>& args);
    int usage();

    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path folder_;
};

} // namespace numora
