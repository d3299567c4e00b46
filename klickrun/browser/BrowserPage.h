#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <functional>

class QWebEngineNewWindowRequest;

namespace klickrun {

// The page of the program's browser. Every navigation request is announced
// before it is decided; the navigation filter may cancel it. Nothing ever
// opens in another window: a request for a new window is refused and its
// address announced, so the program can load it itself or report the pop-up.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    // Gets the address in lower case; true cancels the navigation.
    using NavigationFilter = std::function<bool(const QString& lowerCaseUrl)>;

    explicit BrowserPage(QObject* parent = nullptr);
    BrowserPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    void setNavigationFilter(NavigationFilter filter) { filter_ = std::move(filter); }
    // Says whether the element that asks for a file is the one the file is meant for.
    using ChooserCheck = std::function<bool()>;
    // The next file chooser of the page gets `file` without asking the user,
    // when `check` (if any) agrees at that moment; otherwise it gets nothing
    // and fileChooserRefused is emitted. An empty name asks the user again.
    void answerNextFileChooser(const QString& file, ChooserCheck check = {}) {
        chosenFile_ = file;
        chooserCheck_ = std::move(check);
    }
    // Gets the dialog's kind ("alert", "confirm", "prompt") and its text.
    using DialogReport = std::function<void(const QString& kind, const QString& text)>;
    // Without a window nobody can close a dialog: each is answered at once
    // (alert OK, confirm Abbrechen, prompt an empty text) and reported. Without
    // this, the view shows them as dialogs.
    void answerDialogsAtOnce(DialogReport report) { dialogReport_ = std::move(report); }

signals:
    // Before the decision, for every request, in any frame.
    void navigationRequested(const QUrl& url, bool isMainFrame,
                             QWebEnginePage::NavigationType type);
    void navigationAccepted(const QUrl& url, bool isMainFrame, QWebEnginePage::NavigationType type);
    void navigationBlocked(const QUrl& url, bool isMainFrame);
    void newWindowRefused(const QUrl& requestedUrl);
    void fileChooserAnswered();
    void fileChooserRefused();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& text) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& text) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& text,
                          const QString& defaultValue, QString* result) override;

private:
    void refuseNewWindow(QWebEngineNewWindowRequest& request);

    NavigationFilter filter_;
    QString chosenFile_;
    ChooserCheck chooserCheck_;
    DialogReport dialogReport_;
};

} // namespace klickrun
