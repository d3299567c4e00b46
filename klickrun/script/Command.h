#pragma once

#include <string>
#include <string_view>

namespace klickrun {

class RunContext;

// How a handler leaves the run.
enum class Step {
    Done,        // its line(s) consumed; the next tick comes
    Waiting,     // the line stays first and goes on at a later tick
    NotConsumed, // the line stays first and makes no progress
    WaitForPage, // a navigation: the page-complete event resumes the run
    Quit         // the program closes
};

using CommandHandler = Step (*)(RunContext& run, const std::string& line);

// How the keyword is recognised in the trimmed line.
enum class Match {
    Whole,    // the line equals the keyword
    Contains, // the keyword occurs anywhere in the line
    Address,  // "TPS:/", "TP:/" or "WWW." within the first six characters
    QksFile,  // the upper-cased line contains ".QKS"
    AnyLine   // any other line (a click line needs a ";" to make progress)
};

// When in the tick the command is tested.
enum class Phase {
    Switch,      // before the placeholders are replaced
    Substituted, // after the placeholders are replaced
    NeedsPage,   // only when the browser holds a document
    Last         // the click line, also without a document
};

// What a failure of the command does to the run.
enum class OnError {
    Stop, // the error is shown; the run waits with the line still first
    GoOn  // the error is shown; the next tick comes
};

struct Command {
    std::string_view keyword;
    Match match;
    Phase phase;
    OnError onError;
    CommandHandler handler;

    bool matches(std::string_view line) const;
    // Whether a trimmed line is an address line (Match::Address).
    static bool isAddressLine(std::string_view line);
};

} // namespace klickrun
