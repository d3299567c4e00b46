/*
 * Implements the Page interface over a Qt WebEngine view: each query or action is a small program
 * from bridge_scripts handed to the ScriptRunner, and its map or list reply is turned into
 * PageElement values, readiness states or booleans. Most programs run in the application world
 * through isolated(); execScript, hasFunction and the activity reading use the page's main world
 * instead. The WhenReady setters first get a readiness answer, then with a pointer set click
 * through the Screen and wait on the ClickReceipt before noting the action and filling file
 * fields. activity() joins the page monitor's report with the navigation probe and a short grace
 * after a bridge CLICK or SUBMIT.
 */
#include "klickrun/browser/WebPage.h"

#include "klickrun/browser/ActivityAnswer.h"
#include "klickrun/browser/BridgeScripts.h"
#include "klickrun/browser/BrowserPage.h"
#include "klickrun/browser/FileFieldFiller.h"
#include "klickrun/script/PageError.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace klickrun {
namespace {

// Goes through QString::fromStdString, which reads the bytes as UTF-8.
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// A missing key gives an empty QVariant whose toString is empty, so absent fields come back as
// empty strings.
std::string text(const QVariantMap& map, const char* key) {
    return map.value(key).toString().toStdString();
}

// Missing keys give 0, false or empty strings, so a partial description from the bridge still
// yields an element.
PageElement toElement(const QVariant& description) {
    const QVariantMap map = description.toMap();
    PageElement element;
    element.index = map.value("index").toInt();
    element.tag = text(map, "tag");
    element.name = text(map, "name");
    element.id = text(map, "id");
    element.type = text(map, "type");
    element.value = text(map, "value");
    element.valueReadable = map.value("valueReadable").toBool();
    element.innerHtml = text(map, "innerHtml");
    element.innerText = text(map, "innerText");
    element.outerHtml = text(map, "outerHtml");
    element.outerText = text(map, "outerText");
    element.href = text(map, "href");
    element.src = text(map, "src");
    element.action = text(map, "action");
    return element;
}

// A reply that is not a list converts to an empty list, so the result is then an empty vector.
std::vector<PageElement> toElements(const QVariant& descriptions) {
    std::vector<PageElement> elements;
    for (const QVariant& description : descriptions.toList())
        elements.push_back(toElement(description));
    return elements;
}

// Names the frame in request texts: an empty name means the top document, e.g. "" gives "the page"
// and "nav" gives frame "nav".
std::string frameLabel(const std::string& frame) {
    return frame.empty() ? std::string("the page") : "frame \"" + frame + "\"";
}

// Exact, case-sensitive match against the seven words; any other word, an empty one included,
// gives nullopt, which readinessOf turns into a PageError.
std::optional<ElementReadiness> readiness(const QString& name) {
    static const std::pair<const char*, ElementReadiness> kNames[] = {
        {"Ready", ElementReadiness::Ready},         {"NoFrame", ElementReadiness::NoFrame},
        {"NoForm", ElementReadiness::NoForm},       {"NoElement", ElementReadiness::NoElement},
        {"NotUsable", ElementReadiness::NotUsable}, {"Moving", ElementReadiness::Moving},
        {"Covered", ElementReadiness::Covered},
    };
    for (const auto& [text, value] : kNames)
        if (name == QLatin1String(text))
            return value;
    return std::nullopt;
}

// Compared after trimming and upper-casing, so " click " counts; a true result starts the
// navigation grace that activity() reports.
bool startsNavigation(const std::string& value) {
    const QString word = qt(value).trimmed().toUpper();
    return word == "CLICK" || word == "SUBMIT";
}

// Accepts the two names ignoring case and surrounding blanks, e.g. "JScript " passes and
// "vbscript" does not.
bool isJavaScript(const std::string& language) {
    const QString name = qt(language).trimmed().toLower();
    return name == "javascript" || name == "jscript";
}

} // namespace

// receipt_ is built from runner_ and its page, so runner_ must be constructed first, which the
// member order gives; the monitor is installed at once so the first document already has it.
WebPage::WebPage(QWebEngineView* view, QObject* parent)
    : QObject(parent), view_(view), runner_(view), receipt_(runner_, runner_.page()) {
    installActivityMonitor();
}

// Runs in ApplicationWorld, out of reach of the page's own scripts; `what` describes the request
// for the runner's error.
QVariant WebPage::isolated(const QString& program, const std::string& what) const {
    return runner_.call(program, QWebEngineScript::ApplicationWorld, what);
}

// An empty URL means nothing was loaded and any other address counts at once; only about:blank
// needs a round trip to see whether something was written into its body.
bool WebPage::hasDocument() const {
    const QUrl url = runner_.page()->url();
    if (url.isEmpty())
        return false;
    if (url != QUrl("about:blank"))
        return true;
    return isolated(bridge_scripts::hasBodyContent(), "asking whether the page has a body")
        .toBool();
}

// Without a URL there is no document to ask, so the empty string comes back without running a
// program.
std::string WebPage::domain() const {
    if (runner_.page()->url().isEmpty())
        return {};
    return isolated(bridge_scripts::domain(), "reading the document's domain")
        .toString()
        .toStdString();
}

// Taken from the browser's URL, not the document, so it needs no script run and works before any
// load.
std::string WebPage::address() const {
    return runner_.page()->url().toString().toStdString();
}

// Same empty-URL shortcut as domain().
std::string WebPage::bodyInnerHtml() const {
    if (runner_.page()->url().isEmpty())
        return {};
    return isolated(bridge_scripts::bodyInnerHtml(), "reading the HTML of the page's body")
        .toString()
        .toStdString();
}

// Typed and shown forms are equal, so hiddenAddress_ is cleared and shownAddress passes every
// address through unchanged.
void WebPage::navigate(const std::string& address) {
    navigateShowing(address, address);
}

void WebPage::navigateShowing(const std::string& address, const std::string& shown) {
    const QString typed = qt(address);
    const QUrl url = QUrl::fromUserInput(typed);
    // Only when the shown form differs is the normalised URL kept, so shownAddress can recognise
    // the browser's later report of this address.
    hiddenAddress_ = address == shown ? QString() : url.toString();
    shownForm_ = qt(shown);
    // The address box gets the shown form before the load starts, so the typed form never appears
    // there.
    emit addressRequested(qt(shown));
    runner_.page()->load(url);
}

// An address matches when equal to hiddenAddress_ as given or after the same fromUserInput
// normalisation navigateShowing used; a match returns shownForm_, anything else is returned
// unchanged.
QString WebPage::shownAddress(const QString& address) const {
    if (hiddenAddress_.isEmpty())
        return address;
    if (address == hiddenAddress_ || QUrl::fromUserInput(address).toString() == hiddenAddress_)
        return shownForm_;
    return address;
}

// Unsupported languages fail before anything runs. The code is wrapped by runInPageWorld and run
// in the main world so it sees the page's own variables; the reply reports an error, thrown with
// the request text, or that evaluation was refused.
void WebPage::execScript(const std::string& code, const std::string& language) {
    if (!isJavaScript(language))
        throw PageError("the page cannot run scripts in the language \"" + language + "\"");
    // The request text carries the whole script, so an error names the code that failed.
    const std::string what = "running the script \"" + code + "\"";
    const QVariantMap reply =
        runner_.answer(bridge_scripts::runInPageWorld(qt(code)), QWebEngineScript::MainWorld, what)
            .toMap();
    if (reply.contains("error"))
        throw PageError(what + ": " + text(reply, "error"));
    // The page forbids evaluating text: run the code as it stands, without its error.
    if (reply.value("evalRefused").toBool())
        runner_.answer(qt(code), QWebEngineScript::MainWorld, what);
}

// Asked in the main world, since the page's own functions are not visible from the isolated world.
bool WebPage::hasFunction(const std::string& name) const {
    return runner_
        .answer(bridge_scripts::isPageFunction(qt(name)), QWebEngineScript::MainWorld,
                "asking the page for its function " + name)
        .toBool();
}

// The reply is not used; only a missing answer turns into an error through the runner.
void WebPage::scrollBy(int dx, int dy) {
    isolated(bridge_scripts::scrollBy(dx, dy), "scrolling the page");
}

// Returns false, noting nothing, when the bridge found no match; otherwise `files` tells how many
// times a file must be given, and each pass fills by the element's name with the same value.
bool WebPage::setFormElements(const std::string& frame, const std::string& form,
                              const std::string& element, const std::string& value) {
    const QVariantMap reply =
        isolated(bridge_scripts::setFormElements(qt(frame), qt(form), qt(element), qt(value)),
                 "setting \"" + element + "\" of form \"" + form + "\" in " + frameLabel(frame))
            .toMap();
    if (!reply.value("found").toBool())
        return false;
    noteBridgeAction(value);
    for (int file = reply.value("files").toInt(); file > 0; --file)
        fillFileField(qt(element), qt(value));
    return true;
}

// Like setFormElements, but `file` is a single flag and the index as text addresses the field; a
// file that cannot be given makes the whole call return false.
bool WebPage::setIndexedElement(const std::string& frame, int index, const std::string& value) {
    const QVariantMap reply =
        isolated(bridge_scripts::setIndexedElement(qt(frame), index, qt(value)),
                 "setting element " + std::to_string(index) + " in " + frameLabel(frame))
            .toMap();
    if (!reply.value("found").toBool())
        return false;
    noteBridgeAction(value);
    if (reply.value("file").toBool())
        return fillFileField(QString::number(index), qt(value));
    return true;
}

// A file field takes no value from a script: it gets the file as the user's
// choice in the file chooser would give it. The page takes the chosen file
// only after the chooser closed; the field is filled once the page says it
// holds the file, so that a submit on the next line cannot send the form
// without it.
bool WebPage::fillFileField(const QString& topDocumentItem, const QString& value) {
    // Without permission the call fails before the page is touched, so no file chooser opens.
    if (!fileChoiceAllowed_)
        throw PageError("Das Dateifeld " + topDocumentItem.toStdString() +
                        " bekommt keine Datei: ein Wert von der Seite nennt keine Datei zum "
                        "Hochladen");
    // The filler works on whatever has focus, so the field is focused first; keyArrived lets it
    // ask the page whether its input reached the focused item.
    isolated(bridge_scripts::focusTopDocumentItem(topDocumentItem), "focusing a file field");
    const auto keyArrived = [this] {
        return isolated(bridge_scripts::keyArrivedAtFocusedItem(), "asking whether a key arrived")
            .toBool();
    };
    // A filler that could not deliver the file ends the call with false before any polling.
    if (!FileFieldFiller(view_, qobject_cast<BrowserPage*>(runner_.page()))
             .fillFocusedField(value, keyArrived))
        return false;
    // The field is checked by file name alone, e.g. a value of C:/data/a.txt is looked for as
    // a.txt.
    const QString holds =
        bridge_scripts::fileFieldHolds(topDocumentItem, QFileInfo(value).fileName());
    // The field is asked again every kFileFieldPoll (25 ms) until it holds the file or
    // kChooserWait has passed, which gives false.
    const auto deadline = std::chrono::steady_clock::now() + FileFieldFiller::kChooserWait;
    while (!isolated(holds, "asking whether the file field holds its file").toBool()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // A local event loop rather than a sleep, so the page and the chooser keep handling events
        // between checks.
        QEventLoop pause;
        QTimer::singleShot(kFileFieldPoll, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return true;
}

// Only raises the signal; the information itself comes from whatever is connected to
// elementInfoRequested.
void WebPage::serveElementInfo() {
    emit elementInfoRequested();
}

std::vector<PageElement> WebPage::allElements(const std::string& frame) const {
    return toElements(isolated(bridge_scripts::allElements(qt(frame)),
                               "listing the elements of " + frameLabel(frame)));
}

// A missing form (found false) gives nullopt, distinct from a form without fields, which gives an
// empty vector.
std::optional<std::vector<PageElement>> WebPage::formElements(const std::string& frame,
                                                              const std::string& form) const {
    const QVariantMap reply =
        isolated(bridge_scripts::formElements(qt(frame), qt(form)),
                 "listing the fields of form \"" + form + "\" in " + frameLabel(frame))
            .toMap();
    if (!reply.value("found").toBool())
        return std::nullopt;
    return toElements(reply.value("fields"));
}

// Calls runJavaScript directly instead of going through the runner, so nothing waits and no
// timeout or error is raised; `answer` is moved into the callback and gets nullopt when the
// envelope holds `error` or its value says not found.
void WebPage::lookUpElementAt(int x, int y,
                              std::function<void(std::optional<PageElement>)> answer) const {
    QWebEnginePage* page = runner_.page();
    page->runJavaScript(bridge_scripts::elementAt(x, y), QWebEngineScript::ApplicationWorld,
                        [answer = std::move(answer)](const QVariant& reply) {
                            const QVariantMap envelope = reply.toMap();
                            const QVariantMap value = envelope.value("value").toMap();
                            if (envelope.contains("error") || !value.value("found").toBool())
                                answer(std::nullopt);
                            else
                                answer(toElement(value.value("element")));
                        });
}

// The same program as lookUpElementAt, but waited for through isolated(), whose reply holds found
// and element directly.
std::optional<PageElement> WebPage::elementAt(int x, int y) const {
    const QVariantMap reply =
        isolated(bridge_scripts::elementAt(x, y),
                 "finding the element at " + std::to_string(x) + ", " + std::to_string(y))
            .toMap();
    if (!reply.value("found").toBool())
        return std::nullopt;
    return toElement(reply.value("element"));
}

} // namespace klickrun

namespace klickrun {

// Element waits: the readiness programs act only on a usable target.

ElementReadiness WebPage::setFormElementsWhenReady(const std::string& frame,
                                                   const std::string& form,
                                                   const std::string& element,
                                                   const std::string& value) {
    // pointer_ != nullptr tells the program whether clicks will come from the pointer; the reply's
    // readiness decides whether anything else happens here.
    const QVariantMap reply =
        isolated(bridge_scripts::setFormElementsWhenReady(qt(frame), qt(form), qt(element),
                                                          qt(value), pointer_ != nullptr),
                 "setting \"" + element + "\" of form \"" + form + "\" in " + frameLabel(frame))
            .toMap();
    // Anything but Ready returns at once, so nothing is clicked, noted or filled and the caller
    // can wait and ask again.
    const ElementReadiness result = readinessOf(reply, "form \"" + form + "\"");
    if (result != ElementReadiness::Ready)
        return result;
    // The pointer's clicks come first, so the navigation grace starts only after they were seen to
    // arrive.
    clickAtElements(reply, frame, form, element, element);
    noteBridgeAction(value);
    for (int file = reply.value("files").toInt(); file > 0; --file)
        fillFileField(qt(element), qt(value));
    return result;
}

ElementReadiness WebPage::setIndexedElementWhenReady(const std::string& frame, int index,
                                                     const std::string& value) {
    // The same steps as setFormElementsWhenReady, with the index as text for the click target and
    // empty form and element.
    const QVariantMap reply =
        isolated(bridge_scripts::setIndexedElementWhenReady(qt(frame), index, qt(value),
                                                            pointer_ != nullptr),
                 "setting element " + std::to_string(index) + " in " + frameLabel(frame))
            .toMap();
    const ElementReadiness result = readinessOf(reply, "element " + std::to_string(index));
    if (result != ElementReadiness::Ready)
        return result;
    clickAtElements(reply, frame, {}, {}, std::to_string(index));
    noteBridgeAction(value);
    // A file that cannot be given is reported as index addressing reports it.
    if (reply.value("file").toBool() && !fillFileField(QString::number(index), qt(value)))
        throw PageError("the file field " + std::to_string(index) + " cannot take " + value);
    return result;
}

// A reply without a known readiness word is a PageError naming what was waited for, e.g. form
// "login"; cover_ is rewritten on each reading, so any answer but Covered clears the last cover.
ElementReadiness WebPage::readinessOf(const QVariantMap& reply, const std::string& what) {
    const std::optional<ElementReadiness> result = readiness(reply.value("readiness").toString());
    if (!result)
        throw PageError("the page gave no answer whether " + what + " is ready");
    cover_ = *result == ElementReadiness::Covered ? text(reply, "cover") : std::string();
    return *result;
}

// The bridge made no click: each element gets the pointer's, one after the
// other, each aimed at afresh since the one before may have moved the page.
void WebPage::clickAtElements(const QVariantMap& reply, const std::string& frame,
                              const std::string& form, const std::string& element,
                              const std::string& target) {
    // No clicks or no pointer ends here; one click uses the point already in the reply, several
    // re-aim each time through aimAtFormElement with the click's ordinal.
    const int clicks = reply.value("clicks").toInt();
    if (clicks <= 0 || !pointer_)
        return;
    if (clicks == 1) {
        clickAt(reply.value("point").toMap(), target);
        return;
    }
    for (int nth = 0; nth < clicks; ++nth) {
        const QVariantMap aimed =
            isolated(bridge_scripts::aimAtFormElement(qt(frame), qt(form), qt(element), nth),
                     "aiming at \"" + element + "\" of form \"" + form + "\"")
                .toMap();
        // An element that is no longer Ready when aimed at gets no click and the loop goes on with
        // the next.
        if (aimed.value("readiness").toString() == QLatin1String("Ready"))
            clickAt(aimed, target);
    }
}

// The click counts only once the page saw it arrive at its element.
void WebPage::clickAt(const QVariantMap& point, const std::string& target) {
    // The bridge's point is in CSS pixels, so it is scaled by the page zoom: at zoom 1.5, x 100.4
    // becomes qRound(150.6) = 151.
    const double zoom = runner_.page()->zoomFactor();
    const QPoint inView(qRound(point.value("x").toDouble() * zoom),
                        qRound(point.value("y").toDouble() * zoom));
    // The Screen clicks in global coordinates, so the view-relative point is mapped to the screen.
    const QPoint global = view_->mapToGlobal(inView);
    // The receipt is armed before the click and waited on after it, with `target` naming the
    // element the click must reach.
    receipt_.expect();
    pointer_->click({global.x(), global.y()}, MouseButton::Left);
    receipt_.awaitArrival(target);
}

// Other values leave an earlier time in place, which simply ages out of the grace.
void WebPage::noteBridgeAction(const std::string& value) {
    if (startsNavigation(value))
        lastBridgeNavigation_ = std::chrono::steady_clock::now();
}

// Page activity: the monitor lives in the page's own world, where it sees
// the page's requests; the bridge itself stays in its isolated world.

void WebPage::installActivityMonitor() const {
    // The monitor is looked up by its name in the page's script collection, so repeated calls,
    // each activity() included, insert it at most once.
    QWebEngineScriptCollection& scripts = runner_.page()->scripts();
    const QString name = bridge_scripts::activityMonitorProperty();
    if (!scripts.find(name).isEmpty())
        return;
    QWebEngineScript monitor;
    monitor.setName(name);
    monitor.setSourceCode(bridge_scripts::activityMonitor());
    // Injected at document creation into the main world and every subframe, so each frame's
    // document gets the monitor as it is created.
    monitor.setInjectionPoint(QWebEngineScript::DocumentCreation);
    monitor.setWorldId(QWebEngineScript::MainWorld);
    monitor.setRunsOnSubFrames(true);
    scripts.insert(monitor);
}

PageActivity WebPage::activity() const {
    // A page set on the view later gets its monitor for its next document.
    installActivityMonitor();
    PageActivity activity = pageReportedActivity();
    // A bridge CLICK or SUBMIT less than kBridgeNavigationGrace (100 ms) ago counts, e.g. 60 ms
    // after a SUBMIT the page is navigating even if its own report is idle.
    const bool graceRuns =
        lastBridgeNavigation_ &&
        std::chrono::steady_clock::now() - *lastBridgeNavigation_ < kBridgeNavigationGrace;
    // Any one of the three sources is enough; an unset probe is skipped.
    activity.navigating =
        activity.navigating || graceRuns || (navigationProbe_ && navigationProbe_());
    return activity;
}

// With no URL there is no document to ask, so a default PageActivity comes back; otherwise the
// reading runs in the main world, where the monitor lives, and ActivityAnswer turns the reply into
// fields.
PageActivity WebPage::pageReportedActivity() const {
    if (runner_.page()->url().isEmpty())
        return {};
    return ActivityAnswer::read(runner_.answer(bridge_scripts::activityReading(),
                                               QWebEngineScript::MainWorld,
                                               "asking the page what it is doing"));
}

} // namespace klickrun
