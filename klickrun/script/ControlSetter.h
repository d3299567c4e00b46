#pragma once

#include "klickrun/script/Dialogs.h"
#include "klickrun/script/Page.h"
#include "klickrun/script/Publisher.h"
#include "klickrun/script/Window.h"

#include <optional>
#include <string>

namespace klickrun {

// ControlSetzen: a form field, link or button of the page receives an action
// or a value. FORM: and INDEX: lines call it, and so do the clicks in the
// element panel, which is why it needs no run.
class ControlSetter {
public:
    ControlSetter(Page& page, Dialogs& dialogs, Publisher& publisher, Window& window);

    // `a` exactly "INDEX": element number `b` of the document of `frame` (empty:
    // the top document); a failure only shows "Fehler Script: Index => " b " => "
    // c in the status panel. Otherwise every element named (or with the id) `b`
    // in form `a`; a missing form is shown in a message box and thrown as a
    // PageError, as is any failure of the page itself. Without a document
    // nothing happens.
    // `note` is added to a failure's message (how long the line waited).
    void ControlSetzen(const std::string& frame, const std::string& a, const std::string& b,
                       const std::string& c, const std::string& note = {});
    // The same, but only when the target is there and usable: otherwise
    // nothing is done and the answer says what is missing. Nothing to wait
    // for (an index that is no number, a page that fails) when there is no
    // answer: ControlSetzen then shows the failure as usual.
    std::optional<ElementReadiness> ControlSetzenWhenReady(const std::string& frame,
                                                            const std::string& a,
                                                            const std::string& b,
                                                            const std::string& c);

private:
    void setIndexed(const std::string& frame, const std::string& b, const std::string& c,
                    const std::string& note);
    void setInForm(const std::string& frame, const std::string& a, const std::string& b,
                   const std::string& c, const std::string& note);

    Page& page_;
    Dialogs& dialogs_;
    Publisher& publisher_;
    Window& window_;
};

} // namespace klickrun
