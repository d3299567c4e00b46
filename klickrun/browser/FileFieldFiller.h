#pragma once

#include <QString>
#include <chrono>
#include <functional>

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
    // The page's answer comes as an event: a long bound costs nothing when
    // it comes, and a busy machine may take seconds to deliver the key.
    static constexpr std::chrono::milliseconds kChooserWait{10000};
    // How long a key press may take to reach the page before it counts as
    // lost and the key is pressed again.
    static constexpr std::chrono::milliseconds kKeyWait{2000};
    // Asks the page whether the key reached the focused field.
    using KeyArrived = std::function<bool()>;

    FileFieldFiller(QWebEngineView* view, BrowserPage* page);

    // `file` relative to the current folder. False when it names no
    // readable file (nothing is given to the page then), the page asked
    // for no file in time, or `check` refused the element that asked
    // (refused() says so).
    bool fillFocusedField(const QString& file, const KeyArrived& keyArrived,
                          const std::function<bool()>& check = {});
    bool refused() const { return refused_; }

private:
    void pressSpace();
    void waitForAnswer(const bool& answered, std::chrono::milliseconds bound);

    QWebEngineView* view_;
    BrowserPage* page_;
    bool refused_ = false;
};

} // namespace klickrun
