#pragma once

#include <chrono>
#include <optional>

namespace klickrun {

// Notices a run that makes no progress: tick after tick its first line is
// neither consumed nor waiting for a time or a page (a misspelt keyword, an
// empty line, a chained script that does not exist). Such a run would stand
// still without a word, so after kNoticeAfter the user is told once.
class StallWatch {
public:
    static constexpr std::chrono::seconds kNoticeAfter{5};

    // A tick at `now` in which the first line made no progress; `linesRevision`
    // tells whether the lines are still those of the previous such tick. True
    // once per stall, when it has lasted kNoticeAfter.
    bool stalledAt(unsigned long linesRevision, std::chrono::milliseconds now);
    // The run made progress, waits for a reason, or starts anew.
    void reset() { since_.reset(); }

private:
    std::optional<std::chrono::milliseconds> since_;
    unsigned long revision_ = 0;
    bool noticed_ = false;
};

} // namespace klickrun
