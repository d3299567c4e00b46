/*
 * Turns mouse samples and key messages into script lines appended straight to the RecordedScript
 * while Aufnahme_ is set, from start() to stop(). sample() writes "delay;x;y" for each press at a
 * new point, key() writes a negated position line and an "EINGABE:" line, and a text selection
 * turns a press into a search asked through ask(). Every writer reads and moves LetztesEreignis_,
 * the time the next delay counts from.
 */
#include "klickrun/host/Recorder.h"

#include <algorithm>
#include <utility>

namespace klickrun {

Recorder::Recorder(Parts parts) : parts_(std::move(parts)), format_(parts_.decimalSeparator) {}

void Recorder::start() {
    Aufnahme_ = true;
    asking_ = false;
    LetztesEreignis_ = parts_.clock.now();
    previousPress_ = {};
    currentPress_ = {};
    parts_.script.clear();
}

// E.g. 1500 ms since LetztesEreignis_ gives 1.5, written by format_ with the Parts' decimal
// separator.
std::string Recorder::delayText(std::chrono::milliseconds now) const {
    return format_.format(static_cast<double>((now - LetztesEreignis_).count()) / 1000.0);
}

void Recorder::sample(bool leftButtonDown, Point cursor) {
    if (!Aufnahme_ || asking_)
        return;
    if (!leftButtonDown) {
        previousPress_ = {};
        return;
    }
    // Shifting before the compare drops a repeat: a second press at the last written point finds
    // that point in previousPress_.
    previousPress_ = currentPress_;
    currentPress_ = cursor;
    checkSelection();
    // Recording may have been ended while the boxes were open.
    if (!Aufnahme_ || currentPress_ == previousPress_)
        return;
    const std::chrono::milliseconds now = parts_.clock.now();
    parts_.script.append(delayText(now) + ";" + std::to_string(currentPress_.x) + ";" +
                         std::to_string(currentPress_.y));
    LetztesEreignis_ = now;
}

// A text selected on the page becomes a search with an alternative script
// instead of a click.
void Recorder::checkSelection() {
    if (!parts_.takeTextSelection || !parts_.takeTextSelection())
        return;
    const std::string term = ask(kSearchCaption, kSearchPrompt).value_or("");
    if (!term.empty()) {
        parts_.script.append("SUCHE:" + term);
        parts_.script.append(ask(kScriptCaption, kScriptPrompt).value_or(""));
    }
    // Making both points equal stops the caller from writing a click for this press, even when the
    // search was cancelled.
    currentPress_ = previousPress_;
}

std::optional<std::string> Recorder::ask(const char* caption, const char* prompt) {
    const std::chrono::milliseconds opened = parts_.clock.now();
    asking_ = true;
    std::optional<std::string> answer;
    try {
        answer = parts_.dialogs.inputBox(caption, prompt, "");
    } catch (...) {
        asking_ = false;
        throw;
    }
    asking_ = false;
    // E.g. last event at 10 000 ms, box open from 12 000 to 20 000 ms: LetztesEreignis_ becomes 18
    // 000, so a click at 21 000 ms reads 3 seconds.
    LetztesEreignis_ += parts_.clock.now() - opened;
    return answer;
}

void Recorder::key(bool press, int virtualKey, Point cursor, bool forOwnDialog) {
    if (!Aufnahme_)
        return;
    // Erased on every message, so a key later pressed again for the page has its release recorded.
    const bool pressedForDialog = heldForDialogs_.erase(virtualKey) > 0;
    if (asking_ || forOwnDialog) {
        if (press)
            heldForDialogs_.insert(virtualKey);
        return;
    }
    if (!press && pressedForDialog)
        return;
    // A click at this same point afterwards counts as a repeat and writes no line.
    currentPress_ = cursor;
    const std::chrono::milliseconds now = parts_.clock.now();
    // The position line must never click: "-0" reads as 0, a point on the
    // screen's edge, so that edge is written as -1.
    const auto negated = [](int coordinate) { return std::to_string(-std::max(coordinate, 1)); };
    // E.g. cursor (0, 300) gives "-1;-300"; the minus keeps clickPoint() from taking it for a
    // click.
    parts_.script.append(delayText(now) + ";" + negated(cursor.x) + ";" + negated(cursor.y));
    parts_.script.append("EINGABE:" + std::to_string(press ? kKeyPress : kKeyRelease) + "," +
                         std::to_string(virtualKey) + ",0");
    LetztesEreignis_ = now;
}

void Recorder::addressSent(const std::string& address) {
    if (!Aufnahme_)
        return;
    if (parts_.script.lastLine())
        parts_.script.removeLastLine();
    parts_.script.append(address);
}

void Recorder::stop(const std::function<bool(Point)>& onStopButton) {
    if (!Aufnahme_)
        return;
    Aufnahme_ = false;
    const std::optional<std::string> last = parts_.script.lastLine();
    if (!last)
        return;
    // After a key the last line is the "EINGABE:" line, which has no ';' and so stays.
    const std::optional<Point> point = clickPoint(*last);
    if (point && onStopButton && onStopButton(*point))
        parts_.script.removeLastLine();
}

std::optional<Recorder::Point> Recorder::clickPoint(const std::string& line) {
    const std::size_t first = line.find(';');
    if (first == std::string::npos)
        return std::nullopt;
    const std::size_t second = line.find(';', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    const std::string xText = line.substr(first + 1, second - first - 1);
    // Without a third ';' the length wraps and substr takes the rest: "1,5;120;340" gives {120,
    // 340}.
    const std::string yText = line.substr(second + 1, line.find(';', second + 1) - second - 1);
    const std::optional<int> x = NumberFormat::parseInt(xText);
    const std::optional<int> y = NumberFormat::parseInt(yText);
    if (!x || !y || xText.find('-') != std::string::npos)
        return std::nullopt;
    return Point{*x, *y};
}

} // namespace klickrun
