#pragma once

#include "numora/shell/BaseList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace numora {

// The caption and hint a language gives one component.
struct ComponentTexts {
    std::string caption;
    std::string hint;
};

// A language being applied: the base list, the language file's caption and
// hint pairs, and the search start that moves along the base list as the
// components are walked in the order the list was written in.
class LanguageTexts {
public:
    LanguageTexts(BaseList baseList, std::vector<std::string> pairs);

    // The texts for the next component of the walk, or nothing when its entry
    // is not within the search window; a found entry becomes the search start
    // (not the one after it). Missing lines of the language file read empty.
    std::optional<ComponentTexts> next(const std::string& owner, const std::string& name);

    void restart(std::size_t start = 0) { start_ = start; }
    // Starts at the window's first entry; false (and the start kept) when the
    // base list has none for it.
    bool restartAt(const std::string& owner);
    std::size_t searchStart() const { return start_; }

private:
    const std::string& line(std::size_t n) const;

    BaseList baseList_;
    std::vector<std::string> pairs_;
    std::size_t start_ = 0;
};

} // namespace numora
