#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace numora {

// The message table: most texts Numora shows are lines of this list, named by
// their line number, so that a language file can replace every text at once.
class MessageTable {
public:
    // The lines every table of the first program had; the lines after them
    // were added later, at the end, so that no earlier line moved.
    static constexpr std::size_t kFirstLines = 62;

    // The German table.
    MessageTable();

    // Meldung: line n; a line beyond the end (after a shorter table was
    // loaded) reads as an empty text.
    const std::string& Meldung(int n) const;
    const std::vector<std::string>& lines() const { return lines_; }
    // A language's table in place of this one. Of the lines added later, the
    // ones a table written before them lacks keep their German text, so an
    // older language file shows them in German rather than not at all.
    void replace(std::vector<std::string> lines);

    static const std::vector<std::string>& germanLines();
    // One shared German table, for the callers that have no other.
    static const MessageTable& designed();

private:
    std::vector<std::string> lines_;
};

} // namespace numora
