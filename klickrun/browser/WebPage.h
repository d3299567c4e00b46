#pragma once

#include "klickrun/browser/ClickReceipt.h"
#include "klickrun/browser/ScriptRunner.h"
#include "klickrun/script/Screen.h"
#include "klickrun/host/PageElement.h"
#include "klickrun/script/Page.h"

#include <QObject>
#include <QWebEngineView>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace klickrun {

// The document in the program's browser as the interpreter and the element
// lists see it. Every access is a small JavaScript program run in an isolated
// world (the page's own scripts cannot see or disturb it) and answered
// synchronously: the call waits in a local event loop for at most
// answerTimeout() and throws PageError naming the request when the page does
// not answer. Only execScript runs in the page's own world.
class WebPage : public QObject, public Page {
    Q_OBJECT
public:
    // After a CLICK or SUBMIT of the bridge, the browser may report the
    // navigation it starts a moment later; until then the page counts as
    // navigating.
    static constexpr std::chrono::milliseconds kBridgeNavigationGrace{100};
    // How often a filled file field is asked whether the page took the file.
    static constexpr std::chrono::milliseconds kFileFieldPoll{25};

    // Installs the page-activity monitor on the view's page, so a view
    // should have its page before the bridge is made.
    explicit WebPage(QWebEngineView* view, QObject* parent = nullptr);

    void setAnswerTimeout(std::chrono::milliseconds timeout) { runner_.setTimeout(timeout); }
    std::chrono::milliseconds answerTimeout() const { return runner_.timeout(); }
    // The page's process ended with `reason`: every request fails at once
    // until a new page loads.
    void processEnded(const std::string& reason) { runner_.processEnded(reason); }
    void processRestarted() { runner_.processRestarted(); }

    // A page has been loaded: any address but about:blank, or about:blank
    // with something in its body.
    bool hasDocument() const override;
    std::string domain() const override;
    std::string address() const override;
    std::string bodyInnerHtml() const override;
    // Announces the address (addressRequested) and loads it as typed.
    void navigate(const std::string& address) override;
    void navigateShowing(const std::string& address, const std::string& shown) override;
    // How the program shows `address`: with the password hidden when it is
    // the address of the last navigation that held it.
    QString shownAddress(const QString& address) const;
    // language: "javascript" or "jscript" in any case; anything else is a PageError.
    void execScript(const std::string& code, const std::string& language) override;
    void scrollBy(int dx, int dy) override;
    bool setFormElements(const std::string& frame, const std::string& form,
                         const std::string& element, const std::string& value) override;
    bool setIndexedElement(const std::string& frame, int index, const std::string& value) override;
    ElementReadiness setFormElementsWhenReady(const std::string& frame, const std::string& form,
                                              const std::string& element,
                                              const std::string& value) override;
    ElementReadiness setIndexedElementWhenReady(const std::string& frame, int index,
                                                const std::string& value) override;
    // The page's report (requests, changes, a form sent or a link followed
    // in any same-origin frame) together with the browser's: the
    // navigation probe and the grace after the bridge's own CLICK or SUBMIT.
    PageActivity activity() const override;
    // Says whether the browser has a navigation under way (the completion watch).
    void setNavigationProbe(std::function<bool()> probe) { navigationProbe_ = std::move(probe); }
    // A CLICK of FORM: and INDEX: goes to the element's centre as the user's
    // click would, through `pointer` (the machine's input device), once the
    // element is in view, stable and not covered; the line fails
    // (ClickMissedError) when the page does not see the click arrive there.
    // Without a pointer the element gets a click event from the page's script.
    void setPointer(Screen* pointer) { pointer_ = pointer; }
    std::string coveringElement() const override { return cover_; }
    bool hasFunction(const std::string& name) const override;
    // The program answers elementInfoRequested: it knows the cursor and the layout.
    void serveElementInfo() override;
    void setFileChoiceAllowed(bool allowed) override { fileChoiceAllowed_ = allowed; }

    // Every element of the document of `frame` (empty: top) in source order.
    std::vector<PageElement> allElements(const std::string& frame) const;
    // The INPUT and SELECT elements of the form, numbered by their position
    // among the form's elements; nothing when there is no such form.
    std::optional<std::vector<PageElement>> formElements(const std::string& frame,
                                                         const std::string& form) const;
    // The element at a point of the view (CSS pixels of the top document),
    // with its index in the top document.
    std::optional<PageElement> elementAt(int x, int y) const;
    // The same without waiting: `answer` is called later with the element, or
    // with nothing when there is none or the page failed. For the hover
    // display, which must never hold the window up.
    void lookUpElementAt(int x, int y,
                         std::function<void(std::optional<PageElement>)> answer) const;

signals:
    // The program shows the address in its address box.
    void addressRequested(const QString& address);
    void elementInfoRequested();

private:
    QVariant isolated(const QString& program, const std::string& what) const;
    bool fillFileField(const QString& topDocumentItem, const QString& value);
    void installActivityMonitor() const;
    PageActivity pageReportedActivity() const;
    void noteBridgeAction(const std::string& value);
    ElementReadiness readinessOf(const QVariantMap& reply, const std::string& what);
    void clickAtElements(const QVariantMap& reply, const std::string& frame,
                         const std::string& form, const std::string& element,
                         const std::string& target);
    void clickAt(const QVariantMap& point, const std::string& target);

    QWebEngineView* view_;
    ScriptRunner runner_;
    ClickReceipt receipt_;
    std::function<bool()> navigationProbe_;
    Screen* pointer_ = nullptr;
    std::string cover_;
    std::optional<std::chrono::steady_clock::time_point> lastBridgeNavigation_;
    // The address of the last navigation whose shown form differs, and that form.
    bool fileChoiceAllowed_ = true;
    QString hiddenAddress_;
    QString shownForm_;
};

} // namespace klickrun
