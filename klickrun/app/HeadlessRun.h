#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace klickrun {

// klickrun-cli run: a script in the real browser without a window or a
// display (cron at night), with the same engine, waits and page bridge as
// the window. Exit status 0 when the script reached QUIT or its end with
// every page line finding what it looked for, 3 when it reached its end but
// page lines found nothing (each on stderr with its number), 1 when the run
// stopped on an error (one line on stderr: line number, line, reason), 2 for
// a usage error.
class HeadlessRun {
public:
    struct Options {
        std::filesystem::path script;
        std::optional<std::string> zahl1;
        std::optional<std::string> text1;
        std::optional<std::string> zahl2;
        std::optional<std::filesystem::path> text2File;
        std::optional<std::filesystem::path> log;
        std::optional<std::filesystem::path> picture;
        // The page opened before the first line, as an http(s) or file address.
        std::optional<std::string> page;
    };

    // Reads the options after the word "run"; throws std::invalid_argument
    // for a usage error.
    static Options parse(std::vector<std::string> args);

    // Sets up the offscreen platform before any Qt object exists, runs and
    // returns the exit status.
    static int main(int argc, char** argv, std::ostream& out, std::ostream& err);

    static const char* usage();
};

} // namespace klickrun
