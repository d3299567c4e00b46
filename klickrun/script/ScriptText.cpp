/*
 * Text helpers for UTF-8 script lines that count characters by code point, so cuts such as
 * dropChars, firstChars and cutThrough never split a multibyte character. Byte positions from
 * string searches are turned into character counts and back through charCount and offsetOfChar.
 */
#include "klickrun/script/ScriptText.h"

#include "common/TextFile.h"

#include <algorithm>
#include <cctype>

namespace klickrun {

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset of character number `count`, or the text's size.
std::size_t offsetOfChar(std::string_view text, std::size_t count) {
    // Each step passes a lead byte and its continuation bytes. In "äb" (ä is two bytes), count 1
    // gives offset 2, and a count past the end gives the size.
    std::size_t pos = 0;
    for (std::size_t seen = 0; pos < text.size() && seen < count; ++seen) {
        ++pos;
        while (pos < text.size() && isContinuationByte(text[pos]))
            ++pos;
    }
    return pos;
}

// Every byte that is not a continuation byte starts a character, so "äb" counts 2.
std::size_t charCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

} // namespace

std::string_view ScriptText::trim(std::string_view text) {
    // Any byte up to the space counts as blank, including tabs, CR and NUL. Bytes of multibyte
    // characters are above 0x7F and stay.
    const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ScriptText::toAnsi(std::string_view text) {
    if (isAscii(text))
        return std::string(text);
    // The round trip through Windows-1252 and back keeps the result UTF-8 while limiting it to
    // what the code page holds.
    return quellmar::TextFile::windows1252ToUtf8(quellmar::TextFile::utf8ToWindows1252(text));
}

std::string ScriptText::dropChars(std::string_view text, std::size_t count) {
    return std::string(text.substr(offsetOfChar(text, count)));
}

std::string ScriptText::firstChars(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, offsetOfChar(text, count)));
}

std::string ScriptText::forMessage(std::string_view line) {
    const std::string head = firstChars(line, kQuotedLine);
    std::string quoted;
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        // For example, a tab, byte 0x09, becomes \x09: high nibble 0, low nibble 9.
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    // This compares bytes, but head is cut at a character boundary, so it is shorter only when
    // characters were dropped.
    if (head.size() < line.size())
        quoted += "…";
    return quoted;
}

std::string ScriptText::afterFirst(std::string_view text, char separator) {
    const std::size_t pos = text.find(separator);
    return pos == std::string_view::npos ? std::string() : std::string(text.substr(pos + 1));
}

std::string ScriptText::beforeFirst(std::string_view text, char separator) {
    const std::size_t pos = text.find(separator);
    return pos == std::string_view::npos ? std::string() : std::string(text.substr(0, pos));
}

std::string ScriptText::upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::string ScriptText::lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool ScriptText::replaceFirst(std::string& text, std::string_view what, std::string_view with) {
    const std::size_t pos = text.find(what);
    if (pos == std::string::npos)
        return false;
    text.replace(pos, what.size(), with);
    return true;
}

void ScriptText::replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text. Replacing "a" with "aa" in "aXa" gives "aaXaa"
    // and stops instead of matching its own output.
    for (std::size_t pos = text.find(what); pos != std::string::npos;
         pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
}

void ScriptText::removeFirst(std::string& text, char character, int count) {
    for (int i = 0; i < count; ++i) {
        // Each round searches from the start again; a count of zero or less removes nothing.
        const std::size_t pos = text.find(character);
        if (pos == std::string::npos)
            return;
        text.erase(pos, 1);
    }
}

void ScriptText::cutThrough(std::string& text, std::string_view marker) {
    const std::size_t pos = find(text, marker);
    const std::size_t markerChars = charCount(marker);
    // The old program deleted position + length - 1 characters, counting from
    // 1 and with position 0 for a missing marker; scripts are tuned to that.
    const std::size_t chars = pos == std::string::npos
                                  ? (markerChars == 0 ? 0 : markerChars - 1)
                                  : charCount(std::string_view(text).substr(0, pos)) + markerChars;
    // The character count is converted back to bytes. With marker "XY", "abcXYdef" loses 5
    // characters and leaves "def"; if "XY" is missing, only "a" is dropped, and an empty marker
    // drops nothing.
    text.erase(0, offsetOfChar(text, chars));
}

std::size_t ScriptText::findIgnoringCase(std::string_view text, std::string_view part,
                                         std::size_t from) {
    const auto equal = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    // Unlike find, an empty part is found at `from` when from lies inside the text.
    if (from > text.size())
        return std::string_view::npos;
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                   part.begin(), part.end(), equal);
    return found == text.end() ? std::string_view::npos
                               : static_cast<std::size_t>(found - text.begin());
}

} // namespace klickrun
