#pragma once

#include <string>

namespace klickrun {

// The document in the browser, as the interpreter sees it. The browser bridge
// answers synchronously; a failure of the page (a form that does not exist, a
// script error) is thrown as an exception whose message names what failed.
class Page {
public:
    virtual ~Page() = default;

    virtual bool hasDocument() const = 0;
    virtual std::string domain() const = 0;
    // The HTML source of the document's body, which every search reads.
    virtual std::string bodyInnerHtml() const = 0;
    // Puts the address into the address box and starts loading it.
    virtual void navigate(const std::string& address) = 0;
    virtual void execScript(const std::string& code, const std::string& language) = 0;
    virtual void scrollBy(int dx, int dy) = 0;
    // ControlSetzen: form or index addressing of one element of the document
    // of `frame` (empty: the top document).
    virtual void ControlSetzen(const std::string& frame, const std::string& a, const std::string& b,
                               const std::string& c) = 0;
    // Shows what lies under the cursor (the element-information request).
    virtual void serveElementInfo() = 0;
};

} // namespace klickrun
