/*
 * Implements the program's browser page on top of QWebEnginePage. Each navigation request is
 * announced first, then decided by the optional filter and announced again as blocked or accepted.
 * New windows never open: the request is refused and its address emitted. A file set with
 * answerNextFileChooser is handed to the next chooser once. JavaScript dialogs are answered at
 * once whenever a report callback is set.
 */
#include "klickrun/browser/BrowserPage.h"

#include <QWebEngineNewWindowRequest>
#include <utility>

namespace klickrun {

// Both constructors make the same connection, so the refusal of new windows holds whichever
// profile the page uses.
BrowserPage::BrowserPage(QObject* parent) : QWebEnginePage(parent) {
    connect(this, &QWebEnginePage::newWindowRequested, this, &BrowserPage::refuseNewWindow);
}

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
    connect(this, &QWebEnginePage::newWindowRequested, this, &BrowserPage::refuseNewWindow);
}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    emit navigationRequested(url, isMainFrame, type);
    // With no filter set, every request is accepted. The filter sees the whole address
    // lower-cased, so its matches ignore case.
    if (filter_ && filter_(url.toString().toLower())) {
        emit navigationBlocked(url, isMainFrame);
        return false;
    }
    emit navigationAccepted(url, isMainFrame, type);
    return true;
}

// The request is left unanswered (no openIn), which refuses it.
void BrowserPage::refuseNewWindow(QWebEngineNewWindowRequest& request) {
    emit newWindowRefused(request.requestedUrl());
}

// Returning null creates no page for any window type.
QWebEnginePage* BrowserPage::createWindow(WebWindowType) {
    return nullptr;
}

QStringList BrowserPage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                                     const QStringList& acceptedMimeTypes) {
    // With no prepared file, the base class asks the user as usual.
    if (chosenFile_.isEmpty())
        return QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
    // Both members are cleared before the check runs, so the next chooser asks the user again. A
    // missing check counts as agreeing.
    const ChooserCheck check = std::exchange(chooserCheck_, {});
    const QStringList answer{std::exchange(chosenFile_, {})};
    // A chooser that another element opened (a frame that took the focus)
    // gets nothing, and no later one gets the file either.
    if (check && !check()) {
        emit fileChooserRefused();
        return {};
    }
    emit fileChooserAnswered();
    return answer;
}

void BrowserPage::javaScriptAlert(const QUrl& securityOrigin, const QString& text) {
    // Without a report callback, the base class shows the dialog.
    if (!dialogReport_)
        return QWebEnginePage::javaScriptAlert(securityOrigin, text);
    dialogReport_("alert", text);
}

bool BrowserPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& text) {
    if (!dialogReport_)
        return QWebEnginePage::javaScriptConfirm(securityOrigin, text);
    // The confirm is answered as cancelled.
    dialogReport_("confirm", text);
    return false;
}

bool BrowserPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& text,
                                   const QString& defaultValue, QString* result) {
    if (!dialogReport_)
        return QWebEnginePage::javaScriptPrompt(securityOrigin, text, defaultValue, result);
    dialogReport_("prompt", text);
    // The prompt counts as accepted with an empty text. The null check guards a caller that passes
    // no result.
    if (result)
        result->clear();
    return true;
}

} // namespace klickrun
