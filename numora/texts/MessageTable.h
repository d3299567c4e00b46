#pragma once

#include <string>
#include <vector>

namespace numora {

// The message table: most texts Numora shows are lines of this list, named by
// their line number, so that a language file can replace every text at once.
class MessageTable {
public:
    // The German table of 62 lines.
    MessageTable();

    // Meldung: line n; a line beyond the end (after a shorter table was
    // loaded) reads as an empty text.
    const std::string& Meldung(int n) const;
    const std::vector<std::string>& lines() const { return lines_; }
    void replace(std::vector<std::string> lines) { lines_ = std::move(lines); }

    static const std::vector<std::string>& germanLines();

private:
    std::vector<std::string> lines_;
};

} // namespace numora
