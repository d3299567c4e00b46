/*
 * Finds text in a page's HTML while passing over inline script elements. find looks for the part
 * with std::string_view::find and asks skipScript whether a script element covers that hit. If one
 * does, the search resumes after that element's closing tag. findScriptStart and the
 * case-insensitive ScriptText search locate the opening and closing tags.
 */
#include "klickrun/script/PageText.h"

#include "klickrun/script/ScriptText.h"

#include <cctype>

namespace klickrun {

namespace {

constexpr std::string_view kOpen = "<script";
constexpr std::string_view kClose = "</script";

// "<script" followed by a blank, ">" or "/": not "<scripts" or "<scripted-thing".
std::size_t findScriptStart(std::string_view html, std::size_t from) {
    for (std::size_t at = ScriptText::findIgnoringCase(html, kOpen, from); at != std::string_view::npos;
         at = ScriptText::findIgnoringCase(html, kOpen, at + 1)) {
        const std::size_t next = at + kOpen.size();
        // A "<script" at the very end of the text has no following character and opens no element.
        if (next >= html.size())
            return std::string_view::npos;
        const char c = html[next];
        if (c == '>' || c == '/' || std::isspace(static_cast<unsigned char>(c)))
            return at;
    }
    return std::string_view::npos;
}

} // namespace

std::size_t PageText::find(std::string_view html, std::string_view part) {
    if (part.empty())
        return std::string_view::npos;
    std::size_t from = 0;
    while (from <= html.size()) {
        const std::size_t match = html.find(part, from);
        if (match == std::string_view::npos)
            return match;
        // after is either from, when no script covers the hit, or the end of the covering element,
        // which lies past the match; so from only grows and the loop ends.
        const std::size_t after = skipScript(html, from, match);
        if (after == from)
            return match;
        from = after;
    }
    return std::string_view::npos;
}

std::size_t PageText::skipScript(std::string_view html, std::size_t from, std::size_t match) {
    // Scripts that end before the match do not cover it; look at the last
    // one that starts at or before it.
    std::size_t scriptEnd = from;
    for (std::size_t start = findScriptStart(html, from);
         start != std::string_view::npos && start <= match;
         start = findScriptStart(html, scriptEnd)) {
        const std::size_t close = ScriptText::findIgnoringCase(html, kClose, start + kOpen.size());
        const std::size_t closeEnd =
            close == std::string_view::npos ? html.size() : html.find('>', close);
        scriptEnd = closeEnd == std::string_view::npos ? html.size() : closeEnd + 1;
        if (scriptEnd > match)
            return scriptEnd;
    }
    return from;
}

} // namespace klickrun
