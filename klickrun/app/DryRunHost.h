#pragma once

#include "klickrun/script/Clock.h"
#include "klickrun/script/Dialogs.h"
#include "klickrun/script/Host.h"
#include "klickrun/script/Page.h"
#include "klickrun/script/Publisher.h"
#include "klickrun/script/Screen.h"
#include "klickrun/script/Window.h"

#include <chrono>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace klickrun {

// A browser-less stand-in for everything a run talks to: a static page whose
// text is the body's inner HTML, on the domain "localhost". Navigations,
// clicks, keys, form and index commands and messages are recorded in `log`,
// not performed; input boxes
// answer from `inputAnswers` (then with their default), message boxes are
// answered OK; time passes only when `advance` is called. klickrun-cli runs
// scripts against it, and the tests and benchmarks use it as their fake.
class DryRunHost : public Page,
                   public Screen,
                   public Dialogs,
                   public Clock,
                   public Publisher,
                   public Window {
public:
    explicit DryRunHost(std::string bodyHtml = {});

    Host host() { return {*this, *this, *this, *this, *this, *this}; }
    void advance(std::chrono::milliseconds duration) { now_ += duration; }

    // The page.
    bool documentLoaded = true;
    std::string html;
    std::string domainName = "localhost";
    // The address of the page shown: the last one navigated to.
    std::string pageAddress;
    // The document that has the focus, when not the page (a frame's).
    std::optional<std::string> focusedFrameAddress;
    // Set by navigate, cleared by whoever reports the page complete.
    bool navigationPending = false;
    // The page's forms and elements: every form exists except those named
    // here, and elements 0 to elementCount - 1.
    std::set<std::string> missingForms;
    int elementCount = 1000;
    // The next form or index command fails with a PageError of this text, as
    // a page that does not answer or a frame of another origin does.
    std::optional<std::string> pageFailure;

    // The screen; the cursor follows clicks.
    ScreenPoint cursor;
    // The answers of the coming input boxes; nothing means "cancelled".
    std::deque<std::optional<std::string>> inputAnswers;

    // Everything the run did, one line per event.
    std::vector<std::string> log;
    std::string statusText;
    std::string labelText;
    std::string captionText;
    bool runActive = false;
    bool quitRequested = false;
    bool editorVisible = false;
    bool sourceViewShown = false;
    bool bottomBarCollapsed = false;
    int scriptWidth = 185;
    int elementWidth = 124;

    bool hasDocument() const override { return documentLoaded; }
    std::string domain() const override { return domainName; }
    std::string address() const override { return pageAddress; }
    std::string focusedDocumentAddress() const override {
        return focusedFrameAddress.value_or(pageAddress);
    }
    void setFileChoiceAllowed(bool allowed) override {
        if (!allowed)
            log.push_back("no file from this line");
    }
    std::string bodyInnerHtml() const override { return html; }
    void navigate(const std::string& address) override;
    void execScript(const std::string& code, const std::string& language) override;
    void scrollBy(int dx, int dy) override;
    bool setFormElements(const std::string& frame, const std::string& form,
                         const std::string& element, const std::string& value) override;
    bool setIndexedElement(const std::string& frame, int index, const std::string& value) override;
    void serveElementInfo() override;

    ScreenPoint cursorPosition() const override { return cursor; }
    void click(ScreenPoint point, MouseButton button) override;
    void sendKey(bool press, int keyCode) override;
    std::optional<int> keyScan(std::string_view character) const override;
    void bringToFront() override {}

    void messageBox(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override;
    void messageWindow(const std::string& text) override;
    void errorBox(const std::string& text) override;

    std::chrono::milliseconds now() const override { return now_; }

    void variableChanged(Variable variable, const std::string& text) override;
    void status(const std::string& text) override { statusText = text; }
    void label(const std::string& text) override;
    void caption(const std::string& text) override { captionText = text; }
    void applicationTitle(const std::string&) override {}
    void runStateChanged(bool active) override { runActive = active; }
    void switchesChanged() override {}

    int browserWidth() const override { return 800; }
    int browserHeight() const override { return 600; }
    int scriptPanelWidth() const override { return scriptWidth; }
    int elementPanelWidth() const override { return elementWidth; }
    void setScriptPanelWidth(int pixels) override { scriptWidth = pixels; }
    void setElementPanelWidth(int pixels) override { elementWidth = pixels; }
    void collapseBottomBar() override { bottomBarCollapsed = true; }
    void restoreBottomBar() override { bottomBarCollapsed = false; }
    void setEditorVisible(bool visible) override { editorVisible = visible; }
    bool sourceViewVisible() const override { return sourceViewShown; }
    void setSourceViewVisible(bool visible) override { sourceViewShown = visible; }
    void quit() override;

private:
    void failIfAsked();

    std::chrono::milliseconds now_{0};
};

} // namespace klickrun
