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
// true when the top document has an item `item` (position, or name/id) and it took the focus.
QString focusTopDocumentItem(const QString& item);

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

// Completion watch, isolated world: { fresh, allComplete } over the top
// document and every same-origin frame document. `mark` stamps every
// document with `token`; later polls report a document without the stamp.
QString completionPoll(const QString& token, bool mark);

} // namespace klickrun::bridge_scripts
