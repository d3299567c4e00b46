#pragma once

#include <QString>
#include <chrono>

class QWebEngineView;

namespace klickrun {

class BrowserPage;

// Gives the focused file field of the page a file, as the user's choice in
// the file chooser would: the field is activated with a key press, and the
// page's file chooser request is answered with the file. The clipboard is
// never used, as every program of the desktop (and every clipboard history)
// could read what went through it.
class FileFieldFiller {
public:
    static constexpr std::chrono::milliseconds kChooserWait{3000};

    FileFieldFiller(QWebEngineView* view, BrowserPage* page);

    // `file` relative to the current folder. False when it names no
    // readable file (nothing is given to the page then) or the page asked
    // for no file in time.
    bool fillFocusedField(const QString& file);

private:
    void pressSpace();

    QWebEngineView* view_;
    BrowserPage* page_;
};

} // namespace klickrun
