#pragma once

#include <QString>

// Every piece of JavaScript the browser bridge runs in a page, in one place.
// Each function returns a complete program for QWebEnginePage::runJavaScript.
// The programs for the isolated world answer with an envelope: an object
// { value: ... } when they succeed, { error: "..." } when the page failed
// (a missing or foreign frame, an exception). Arguments are embedded as JSON
// literals, so no text from a script or a page is ever spliced into code.
namespace klickrun::bridge_scripts {

QString hasBodyContent();
QString domain();
QString bodyInnerHtml();
QString scrollBy(int dx, int dy);

// { found, files }: files counts the file fields that still need the clipboard.
QString setFormElements(const QString& frame, const QString& form, const QString& element,
                        const QString& value);
// { found, file }
QString setIndexedElement(const QString& frame, int index, const QString& value);
// The same, acting only on a usable target: { readiness } with "Ready",
// "NoFrame", "NoForm", "NoElement" or "NotUsable"; with "Ready" also files
// (the form) or file (the index) as above. A frame of another origin is
// still an error. With `pointer`, a CLICK is not made here: the target is
// scrolled into view and must also be stable ("Moving" until it is) and
// not covered at its click point, in its own document nor in any frame
// document above it ("Covered" with cover: "div#cookies"); "Ready" then
// carries clicks (how many elements) and, for one, point: { x, y }, the
// click point in the top window's CSS pixels, with the click's receipt
// armed (clickReceipt).
QString setFormElementsWhenReady(const QString& frame, const QString& form, const QString& element,
                                 const QString& value, bool pointer = false);
QString setIndexedElementWhenReady(const QString& frame, int index, const QString& value,
                                   bool pointer = false);
// The centre of the nth element of that name in the form, scrolled into
// view: { readiness, x, y } as above, without the stability look.
QString aimAtFormElement(const QString& frame, const QString& form, const QString& element,
                         int nth);
// Whether the browser's user's click reached the element the last aim
// armed its receipt for: { armed, arrived, hit }, hit the label of what the
// click reached instead ("div#consent"). armed is false in a new document.
QString clickReceipt();
// true when the top document has an item `item` (position, or name/id) and it took the focus;
// from then on the page notes whether a key reached it.
QString focusTopDocumentItem(const QString& item);
// true when a key reached the item that focusTopDocumentItem focused last.
QString keyArrivedAtFocusedItem();
// true when that item is a file field that holds the file `fileName` first.
QString fileFieldHolds(const QString& item, const QString& fileName);

// [ element descriptions ] of the whole document in source order.
QString allElements(const QString& frame);
// { found, fields: [ element descriptions ] }
QString formElements(const QString& frame, const QString& form);
// { found, element }
QString elementAt(int x, int y);

// For the page's own world: runs `code` with global scope and answers
// { value: true }, { error: "..." } or { evalRefused: true } when the page's
// content security policy forbids evaluating text.
QString runInPageWorld(const QString& code);
// For the page's own world: true when the dotted name ("lotto.spielen")
// leads from the window to a function of the page.
QString isPageFunction(const QString& name);

// Installed once on the page's scripts, run at the creation of every
// document of every frame in the page's own world: it counts the page's
// fetch and XMLHttpRequest calls open for less than a second, notes the
// time of the last change of the document outside regions that keep
// changing (tickers), and notes a form sent or a link followed by the page's
// user, and offers them as the frozen, read-only window property
// `activityMonitorProperty()`.
QString activityMonitor();
QString activityMonitorProperty();
// Page's own world: [ open requests, quiet milliseconds or null, navigating ]
// over the top document and every same-origin frame; the page may have
// tampered with anything, so the answer is only a hint.
QString activityReading();

// Completion watch, isolated world: { fresh, allComplete } over the top
// document and every same-origin frame document. `mark` stamps every
// document with `token`; later polls report a document without the stamp.
QString completionPoll(const QString& token, bool mark);

} // namespace klickrun::bridge_scripts
