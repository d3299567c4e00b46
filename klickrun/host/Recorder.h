#pragma once

#include "klickrun/host/RecordedScript.h"
#include "klickrun/script/Clock.h"
#include "klickrun/script/Dialogs.h"
#include "klickrun/script/NumberFormat.h"

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace klickrun {

// The script recorder: turns the samples of the left mouse button, the key
// messages of the program and the addresses sent with Go into script lines.
//
// A press becomes a click line only when its point differs from the point of
// the press looked at before, so a held button writes one line (one more for
// each new point while it is dragged) and a second click on the same point
// writes nothing. Every line carries the seconds since the previous recorded
// event; the time the user spends in the recorder's own input boxes does not
// count.
class Recorder {
public:
    struct Point {
        int x = 0;
        int y = 0;

        friend bool operator==(const Point&, const Point&) = default;
    };

    static constexpr int kKeyPress = 256;
    static constexpr int kKeyRelease = 257;
    static constexpr const char* kSearchCaption = "Was soll gesucht werden?";
    static constexpr const char* kSearchPrompt = "Begriff";
    static constexpr const char* kScriptCaption =
        "Welches Script soll stattdessen ausgeführt werden (Dateiname)?";
    static constexpr const char* kScriptPrompt = "Neues Script?";

    // What the recorder uses around it. `takeTextSelection` answers whether
    // the loaded page holds a selected text and, when it does, clears it.
    struct Parts {
        RecordedScript& script;
        Clock& clock;
        Dialogs& dialogs;
        std::function<bool()> takeTextSelection;
        char decimalSeparator = ',';
    };

    explicit Recorder(Parts parts);

    bool recording() const { return Aufnahme_; }
    // While the recorder waits for an answer in its own input boxes it takes
    // no samples and records no keys.
    bool asking() const { return asking_; }

    // Clears the script and counts the first delay from now.
    void start();
    // One look at the left button: held (or pressed since the last look) at `cursor`.
    void sample(bool leftButtonDown, Point cursor);
    // A key message of the program with the cursor's point at that time.
    // Keys for the program's own dialogs (`forOwnDialog`, or any key while
    // the recorder asks) are no part of the script; nor is the release of a
    // key whose press went to one, which reaches the main window when the
    // press closed the dialog (Enter in an input box).
    void key(bool press, int virtualKey, Point cursor, bool forOwnDialog = false);
    // An address sent with Go: it replaces the recorded press on Go.
    void addressSent(const std::string& address);
    // Ends the recording. The press that ended it wrote the last line when
    // it lay on the stop button (`onStopButton`); that line is removed. A
    // last line from anything else stays.
    void stop(const std::function<bool(Point)>& onStopButton);

    // The point of a recorded click line; nothing for any other line.
    static std::optional<Point> clickPoint(const std::string& line);

private:
    std::string delayText(std::chrono::milliseconds now) const;
    void checkSelection();
    // Asks, keeping the time spent in the box out of the next delay.
    std::optional<std::string> ask(const char* caption, const char* prompt);

    Parts parts_;
    NumberFormat format_;
    bool Aufnahme_ = false;
    bool asking_ = false;
    std::chrono::milliseconds LetztesEreignis_{0};
    Point previousPress_;
    Point currentPress_;
    // Keys pressed for a dialog and not yet released.
    std::set<int> heldForDialogs_;
};

} // namespace klickrun
