/*
 * Sets page elements through one of two addressings: the exact text "INDEX" in `a` selects an
 * element by number, and anything else selects a form by name. ControlSetzen checks for a
 * document, keeps the source view shown through a scoped guard, then dispatches.
 * ControlSetzenWhenReady dispatches the same way without the guard and turns a recoverable page
 * failure into no answer. PageGoneError is passed on by both, so a vanished page ends the caller's
 * work instead of being reported as a missing element.
 */
#include "klickrun/script/ControlSetter.h"

#include "klickrun/script/NumberFormat.h"
#include "klickrun/script/ClickMissedError.h"
#include "klickrun/script/PageGoneError.h"

#include <optional>

namespace klickrun {

namespace {

constexpr const char* kIndexAddressing = "INDEX";

// The text panel Memo2 is shown while the page is changed, and put back as
// it was however ControlSetzen ends.
class SourceViewShown {
public:
    // Reads the visibility before forcing it on, so the destructor restores the earlier state even
    // when the call ends by a throw; copying is deleted so the restore runs once.
    explicit SourceViewShown(Window& window)
        : window_(window), wasVisible_(window.sourceViewVisible()) {
        window_.setSourceViewVisible(true);
    }
    ~SourceViewShown() { window_.setSourceViewVisible(wasVisible_); }
    SourceViewShown(const SourceViewShown&) = delete;
    SourceViewShown& operator=(const SourceViewShown&) = delete;

private:
    Window& window_;
    bool wasVisible_;
};

} // namespace

ControlSetter::ControlSetter(Page& page, Dialogs& dialogs, Publisher& publisher, Window& window)
    : page_(page), dialogs_(dialogs), publisher_(publisher), window_(window) {}

void ControlSetter::ControlSetzen(const std::string& frame, const std::string& a,
                                  const std::string& b, const std::string& c,
                                  const std::string& note) {
    if (!page_.hasDocument())
        return;
    // Made after the document check, so a call without a document leaves the panel alone.
    const SourceViewShown shown(window_);
    if (a == kIndexAddressing)
        setIndexed(frame, b, c, note);
    else
        setInForm(frame, a, b, c, note);
}

std::optional<ElementReadiness> ControlSetter::ControlSetzenWhenReady(const std::string& frame,
                                                                      const std::string& a,
                                                                      const std::string& b,
                                                                      const std::string& c) {
    // The order of the handlers matters: ClickMissedError is a PageError and must be rethrown
    // before the last clause turns it into no answer.
    try {
        if (a != kIndexAddressing)
            return page_.setFormElementsWhenReady(frame, a, b, c);
        const std::optional<int> index = NumberFormat::parseInt(b);
        if (!index)
            return std::nullopt;
        return page_.setIndexedElementWhenReady(frame, *index, c);
    } catch (const PageGoneError&) {
        throw;
    } catch (const ClickMissedError&) {
        // The user's click went astray: nothing may click again in its place.
        throw;
    } catch (const PageError&) {
        return std::nullopt;
    }
}

// Index addressing never stops a run: whatever goes wrong is only reported.
void ControlSetter::setIndexed(const std::string& frame, const std::string& b,
                               const std::string& c, const std::string& note) {
    const std::optional<int> index = NumberFormat::parseInt(b);
    bool applied = false;
    try {
        // Short-circuit: an index that is no number never reaches the page and is reported like a
        // failed one.
        applied = index && page_.setIndexedElement(frame, *index, c);
    } catch (const PageGoneError&) {
        throw;
    } catch (const PageError&) {
        applied = false;
    }
    if (!applied)
        publisher_.status("Fehler Script: Index => " + b + " => " + c + note);
}

void ControlSetter::setInForm(const std::string& frame, const std::string& a, const std::string& b,
                              const std::string& c, const std::string& note) {
    if (page_.setFormElements(frame, a, b, c))
        return;
    const std::string message = "Kann Formular " + a + " nicht finden" + note;
    dialogs_.messageBox(message);
    throw PageError(message);
}

} // namespace klickrun
