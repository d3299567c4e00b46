#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace klickrun {

// Scriptzeilen: the pending lines of the running script, line 0 first. A
// command consumes lines by removing them from the top; the script editor
// shows these lines. `revision` changes with every change, so the editor
// knows when to refresh.
class ScriptLines {
public:
    ScriptLines() = default;
    explicit ScriptLines(const std::vector<std::string>& lines) { replace(lines); }

    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    const std::string& front() const { return lines_.front(); }
    const std::string& at(std::size_t index) const { return lines_.at(index); }
    std::vector<std::string> toVector() const { return {lines_.begin(), lines_.end()}; }
    unsigned long revision() const { return revision_; }
    // Changes other than removing line 0 (the common step of a run) count
    // here; while it stays the same, a view of the lines needs only drop as
    // many lines from its top as removedFromFront() grew, instead of
    // rewriting a long script at every tick.
    unsigned long reshapeRevision() const { return reshapeRevision_; }
    unsigned long removedFromFront() const { return removedFromFront_; }
    // The number of line 0 in the file or text it came from (1 for the first
    // line), for the run log; 0 when there is no line.
    int frontNumber() const { return numbers_.empty() ? 0 : numbers_.front(); }

    void replace(const std::vector<std::string>& lines);
    void setFront(std::string line);
    // Removing a line that does not exist does nothing: a branch command at
    // the end of a script must not fail.
    void removeFront();
    void removeAt(std::size_t index);
    void clear();

private:
    std::deque<std::string> lines_;
    std::deque<int> numbers_;
    unsigned long revision_ = 0;
    unsigned long reshapeRevision_ = 0;
    unsigned long removedFromFront_ = 0;
};

} // namespace klickrun
