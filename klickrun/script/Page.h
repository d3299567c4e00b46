#pragma once

#include "klickrun/script/ElementReadiness.h"
#include "klickrun/script/PageActivity.h"

#include <string>

namespace klickrun {

// The document in the browser, as the interpreter sees it. The browser bridge
// answers synchronously. A failure of the page itself (a page that does not
// answer in time, a frame of another origin, a script error) is thrown as a
// PageError whose message names what failed; the two outcomes that scripts
// handle differently (a form that does not exist, an element index that
// cannot be used) are results, so no host can confuse them.
class Page {
public:
    virtual ~Page() = default;

    virtual bool hasDocument() const = 0;
    virtual std::string domain() const = 0;
    // The address of the document shown; empty when it cannot tell.
    virtual std::string address() const { return {}; }
    // The address of the document whose element has the keyboard focus (a
    // frame's, when the focus lies in one); a frame the program cannot look
    // into is named by the address it was given.
    virtual std::string focusedDocumentAddress() const { return address(); }
    // The HTML source of the document's body, which every search reads.
    virtual std::string bodyInnerHtml() const = 0;
    // Puts the address into the address box and starts loading it.
    virtual void navigate(const std::string& address) = 0;
    // The same, with the address box and the messages about this load
    // showing `shown` (the address with the password hidden).
    virtual void navigateShowing(const std::string& address, const std::string& shown) {
        (void)shown;
        navigate(address);
    }
    // Runs `code` in the page's own script world, so it sees the page's functions.
    virtual void execScript(const std::string& code, const std::string& language) = 0;
    virtual void scrollBy(int dx, int dy) = 0;

    // Form addressing in the document of `frame` (empty: the top document):
    // the form at position `form` (when it reads as an integer) or named, or
    // with the id, `form`. `value` is applied as ControlSetzen says: "SUBMIT"
    // (in any case) submits the form first; then every element of the form
    // whose name or id equals `element` receives the action or value, errors
    // on one element ignored. False when no such form exists; nothing is done then.
    virtual bool setFormElements(const std::string& frame, const std::string& form,
                                 const std::string& element, const std::string& value) = 0;
    // Index addressing: element `index` of the document's list of all elements
    // in source order receives the action or value. False when there is no
    // such element or the page fails while it is applied.
    virtual bool setIndexedElement(const std::string& frame, int index,
                                   const std::string& value) = 0;

    // Whether a value given to a file field may name a local file to upload:
    // not when the value came from a page. A refused file field fails with a
    // PageError naming the field.
    virtual void setFileChoiceAllowed(bool allowed) { (void)allowed; }

    // Shows what lies under the cursor (the element-information request).
    virtual void serveElementInfo() = 0;

    // What the page is doing now, for the wait before a line acts on it. A
    // page that cannot tell is always settled.
    virtual PageActivity activity() const { return {}; }
    // The same as setFormElements and setIndexedElement, but they act only
    // when the frame, the form and the element are there and usable;
    // otherwise nothing is done and the answer says what is missing, so the
    // caller can wait and ask again.
    virtual ElementReadiness setFormElementsWhenReady(const std::string& frame,
                                                      const std::string& form,
                                                      const std::string& element,
                                                      const std::string& value) {
        return setFormElements(frame, form, element, value) ? ElementReadiness::Ready
                                                            : ElementReadiness::NoForm;
    }
    virtual ElementReadiness setIndexedElementWhenReady(const std::string& frame, int index,
                                                        const std::string& value) {
        return setIndexedElement(frame, index, value) ? ElementReadiness::Ready
                                                      : ElementReadiness::NoElement;
    }
    // Whether the page has defined the function of that dotted name yet
    // (EXECFUNC: waits for it); a page that cannot tell says yes.
    virtual bool hasFunction(const std::string& name) const {
        (void)name;
        return true;
    }
    // After an answer Covered: what lies over the element ("div#cookies").
    virtual std::string coveringElement() const { return {}; }
};

} // namespace klickrun
