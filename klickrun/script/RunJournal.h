#pragma once

#include "klickrun/script/JournalEntry.h"

#include <string>

namespace klickrun {

// Where a run reports what it did, line by line: the run log, and the
// picture of the page when a run stops on an error.
class RunJournal {
public:
    virtual ~RunJournal() = default;

    virtual void runStarted(const std::string& script) = 0;
    virtual void lineDone(const JournalEntry& entry) = 0;
    // The run stopped on an error at `entry`. The answer is added to the
    // message the user sees (where the picture of the page was saved), or empty.
    virtual std::string runFailed(const JournalEntry& entry) = 0;
    virtual void runEnded() = 0;
};

} // namespace klickrun
