/*
 * Collects placeholder-value pairs and replaces the first occurrence of each in one left-to-right
 * pass, searching only the line as written.
 */
#include "klickrun/script/Placeholders.h"

#include <algorithm>

namespace klickrun {

void Placeholders::add(std::string_view placeholder, std::string value) {
    // Only a view of the placeholder is stored, so the text it points to must outlive this object.
    entries_.push_back({placeholder, std::move(value)});
}

std::string Placeholders::replaceFirstOfEach(std::string_view line,
                                             std::vector<Placed>* placed) const {
    struct Found {
        std::size_t position;
        const Entry* entry;
    };
    std::vector<Found> found;
    for (const Entry& entry : entries_) {
        // Positions refer to the unchanged line; an empty placeholder is skipped. Sorting lets the
        // result be built in order, with copied marking how far the line has been taken over.
        const std::size_t position = line.find(entry.placeholder);
        if (!entry.placeholder.empty() && position != std::string_view::npos)
            found.push_back({position, &entry});
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.position < b.position; });
    std::string result;
    std::size_t copied = 0;
    for (const Found& next : found) {
        // Placeholders are bracketed words and cannot overlap; one that
        // would is left as it stands.
        if (next.position < copied)
            continue;
        result.append(line.substr(copied, next.position - copied));
        if (placed)
            placed->push_back({result.size(), next.entry->value.size(), next.entry->placeholder});
        result.append(next.entry->value);
        copied = next.position + next.entry->placeholder.size();
    }
    result.append(line.substr(copied));
    return result;
}

} // namespace klickrun
