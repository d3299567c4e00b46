#pragma once

#include <string>

namespace klickrun {

// One element of a document as the browser bridge reads it for the element
// lists, the element information and the element dump. `index` is its
// position in the document's list of all elements in source order (or, for
// the fields of a chosen form, its position among the form's elements).
struct PageElement {
    int index = 0;
    // Upper case, as the document reports it ("INPUT", "A", "IFRAME").
    std::string tag;
    std::string name;
    std::string id;
    std::string type;
    // The current value of a field; meaningful only when `valueReadable`.
    std::string value;
    bool valueReadable = true;
    std::string innerHtml;
    // False when the page refused to give the inner HTML (or text); the text is then empty.
    bool innerHtmlReadable = true;
    std::string innerText;
    bool innerTextReadable = true;
    std::string outerHtml;
    std::string outerText;
    std::string href;
    std::string src;
    std::string action;
};

} // namespace klickrun
