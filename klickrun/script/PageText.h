#pragma once

#include <cstddef>
#include <string_view>

namespace klickrun {

// The HTML of the page's body as the searches read it. A text that occurs
// only inside an inline script is no text of the page: a page that builds
// its answer with 'Confirmation ' + ref must not be read as if the answer
// were there already.
class PageText {
public:
    // Position of the first occurrence of `part` that is not inside a
    // <script> element (its tags included); npos when there is none or
    // `part` is empty.
    static std::size_t find(std::string_view html, std::string_view part);
    static bool contains(std::string_view html, std::string_view part) {
        return find(html, part) != std::string_view::npos;
    }

private:
    // The end of the script element that begins at or before `from` and
    // still covers it, or `from` itself when no script covers it.
    static std::size_t skipScript(std::string_view html, std::size_t from, std::size_t match);
};

} // namespace klickrun
