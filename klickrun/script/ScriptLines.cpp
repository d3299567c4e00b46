/*
 * Keeps each pending line paired with its number in the source. Counters are raised so that views
 * can tell a top removal from a reshape.
 */
#include "klickrun/script/ScriptLines.h"

namespace klickrun {

void ScriptLines::replace(const std::vector<std::string>& lines) {
    lines_.assign(lines.begin(), lines.end());
    numbers_.resize(lines_.size());
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        numbers_[i] = static_cast<int>(i) + 1;
    ++revision_;
    ++reshapeRevision_;
}

void ScriptLines::setFront(std::string line) {
    lines_.front() = std::move(line);
    ++revision_;
    ++reshapeRevision_;
}

void ScriptLines::removeFront() {
    removeAt(0);
}

void ScriptLines::removeAt(std::size_t index) {
    if (index >= lines_.size())
        return;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
    numbers_.erase(numbers_.begin() + static_cast<std::ptrdiff_t>(index));
    ++revision_;
    // Only a top removal counts in removedFromFront_. For example, three run steps leave
    // reshapeRevision_ alone and raise removedFromFront_ by three.
    if (index == 0)
        ++removedFromFront_;
    else
        ++reshapeRevision_;
}

void ScriptLines::clear() {
    lines_.clear();
    numbers_.clear();
    ++revision_;
    ++reshapeRevision_;
}

} // namespace klickrun
