#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace klickrun {

// Text operations on script lines. Lines are UTF-8; "characters" are counted
// as the program's ANSI code page counts them, one per code point.
class ScriptText {
public:
    // Without leading and trailing blanks and control characters.
    static std::string_view trim(std::string_view text);
    // The text as the ANSI code page holds it: characters it lacks become "?".
    static std::string toAnsi(std::string_view text);
    // The text without its first `count` characters.
    static std::string dropChars(std::string_view text, std::size_t count);
    // At most the first `count` characters.
    static std::string firstChars(std::string_view text, std::size_t count);
    // Everything behind the first `separator`; empty when there is none.
    static std::string afterFirst(std::string_view text, char separator);
    // Everything before the first `separator`; empty when there is none.
    static std::string beforeFirst(std::string_view text, char separator);
    static std::string upper(std::string_view text);
    // ASCII letters in lower case; other characters as they are.
    static std::string lower(std::string_view text);
    // A script line quoted in a message: at most kQuotedLine characters, then
    // "…"; control characters (a NUL among them) written as \xNN.
    static constexpr std::size_t kQuotedLine = 200;
    static std::string forMessage(std::string_view line);
    // Position of the first occurrence; an empty part occurs nowhere, as in
    // the old program, so an empty search text is never found.
    static std::size_t find(std::string_view text, std::string_view part) {
        return part.empty() ? std::string_view::npos : text.find(part);
    }
    static bool contains(std::string_view text, std::string_view part) {
        return find(text, part) != std::string_view::npos;
    }
    // Position of the first occurrence at or after `from`, letters compared
    // without their case (ASCII); npos when there is none.
    static std::size_t findIgnoringCase(std::string_view text, std::string_view part,
                                        std::size_t from = 0);
    // Replaces the first occurrence only; returns whether there was one.
    static bool replaceFirst(std::string& text, std::string_view what, std::string_view with);
    static void replaceAll(std::string& text, std::string_view what, std::string_view with);
    // Removes the first `count` occurrences of `character`, wherever they are.
    static void removeFirst(std::string& text, char character, int count);
    // Deletes the text through the first occurrence of `marker`. When the
    // marker is absent, as many characters go as the marker has, less one.
    static void cutThrough(std::string& text, std::string_view marker);
};

} // namespace klickrun
