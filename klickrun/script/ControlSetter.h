#pragma once

#include "klickrun/script/Dialogs.h"
#include "klickrun/script/Page.h"
#include "klickrun/script/Publisher.h"
#include "klickrun/script/Window.h"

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
    void ControlSetzen(const std::string& frame, const std::string& a, const std::string& b,
                       const std::string& c);

private:
    void setIndexed(const std::string& frame, const std::string& b, const std::string& c);
    void setInForm(const std::string& frame, const std::string& a, const std::string& b,
                   const std::string& c);

    Page& page_;
    Dialogs& dialogs_;
    Publisher& publisher_;
    Window& window_;
};

} // namespace klickrun
