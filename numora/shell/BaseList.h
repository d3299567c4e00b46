#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace numora {

// One translatable component as the base list names it.
struct BaseListEntry {
    std::string owner;   // the window's name
    std::string name;    // the component's name
    std::string caption; // for an edit field: its hint
    std::string hint;
    std::string charset = "1"; // the character set number of its font
};

// The base list "Land/Numora.txt": five lines per component, in the order in
// which the windows and their components are walked. A language file gives
// the texts of entry b in its lines 2b and 2b + 1.
class BaseList {
public:
    static constexpr std::size_t kLinesPerEntry = 5;
    // How many entries a lookup looks at, from the search start on.
    static constexpr std::size_t kSearchWidth = 11;

    BaseList() = default;
    // A last entry with missing lines reads them as empty.
    static BaseList fromLines(const std::vector<std::string>& lines);
    std::vector<std::string> toLines() const;

    void add(BaseListEntry entry) { entries_.push_back(std::move(entry)); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<BaseListEntry>& entries() const { return entries_; }

    // The entry of `owner` and `name` among entries start .. start + 10; the
    // names are compared trimmed, with their case. Entries beyond the end
    // read as empty and match nothing.
    std::optional<std::size_t> find(std::size_t start, const std::string& owner,
                                    const std::string& name) const;
    // The first entry of a window, where the search for its components begins.
    std::optional<std::size_t> firstEntryOf(const std::string& owner) const;

private:
    std::vector<BaseListEntry> entries_;
};

} // namespace numora
