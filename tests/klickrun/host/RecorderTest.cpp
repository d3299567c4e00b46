/*
 * Drives Recorder with a fake clock, an in-memory script and input boxes with prepared answers,
 * and checks the lines it writes. RecorderRig starts a recording and replays timed events as mouse
 * samples, keys and sent addresses. Clicks become "delay;x;y" with the delay in seconds, and keys
 * get a position line with negated coordinates before an EINGABE line. A press on selected text
 * opens two boxes and writes a SUCHE line and a script name. Further tests cover input ignored
 * while a box is open, the program's own dialog keys, stop, clickPoint and the decimal separator.
 */
#include "klickrun/host/Recorder.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using klickrun::Recorder;
using Point = Recorder::Point;
using Lines = std::vector<std::string>;
using std::chrono::milliseconds;

namespace {

// now_ is public, so tests move time by assigning it; it starts at 100000 ms, not zero.
class FakeClock : public klickrun::Clock {
public:
    milliseconds now() const override { return now_; }
    milliseconds now_{100000};
};

// A RecordedScript kept as a plain list of lines, so tests can compare and preset it.
class LineList : public klickrun::RecordedScript {
public:
    void clear() override { lines.clear(); }
    void append(const std::string& line) override { lines.push_back(line); }
    std::optional<std::string> lastLine() const override {
        if (lines.empty())
            return std::nullopt;
        return lines.back();
    }
    void removeLastLine() override { lines.pop_back(); }
    Lines lines;
};

// An input box answered after the user took `thinking` to type; nothing is a cancel.
struct Answer {
    // Text typed into the box; nullopt is a cancel.
    std::optional<std::string> text;
    // Time the box stays open; inputBox adds it to the clock before returning.
    milliseconds thinking{0};
};

class AnsweringDialogs : public klickrun::Dialogs {
public:
    explicit AnsweringDialogs(FakeClock& clock) : clock_(clock) {}
    void messageBox(const std::string&) override {}
    void messageWindow(const std::string&) override {}
    void errorBox(const std::string&) override {}
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override {
        // Each box's caption, prompt and default text, joined by '|', for
        // asksWithTheTwoBoxesTexts.
        asked.push_back(caption + "|" + prompt + "|" + defaultText);
        if (answers.empty())
            return std::nullopt;
        const Answer answer = answers.front();
        answers.pop_front();
        // Moving the clock here lets the recorder see the box's time pass, which it must leave out
        // of the next delay.
        clock_.now_ += answer.thinking;
        return answer.text;
    }
    std::deque<Answer> answers;
    Lines asked;

private:
    FakeClock& clock_;
};

// One thing that happens during a recording, `at` milliseconds after its start.
struct Event {
    // Up and Down are mouse samples, Selected is a press on selected text, and Go is an address
    // sent with the Go button.
    enum Kind { Up, Down, KeyPress, KeyRelease, Selected, Go };
    int at;
    Kind kind;
    Point point{};
    int virtualKey = 0;
    std::string address{};
};

struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<Answer> answers;
    Lines expected;
};

struct RecorderRig {
    FakeClock clock;
    LineList script;
    AnsweringDialogs dialogs{clock};
    bool selected = false;
    Recorder recorder{
        {script, clock, dialogs, [this] { return std::exchange(selected, false); }, ','}};

    void play(const std::vector<Event>& events) {
        const milliseconds start = clock.now_;
        recorder.start();
        for (const Event& event : events) {
            // Time spent in the input boxes moves the clock on; events come after it.
            clock.now_ = std::max(clock.now_, start + milliseconds(event.at));
            switch (event.kind) {
            case Event::Up:
                recorder.sample(false, event.point);
                break;
            case Event::Selected:
                selected = true;
                // A Selected event sets the flag and then is an ordinary press.
                [[fallthrough]];
            case Event::Down:
                recorder.sample(true, event.point);
                break;
            case Event::KeyPress:
            case Event::KeyRelease:
                recorder.key(event.kind == Event::KeyPress, event.virtualKey, event.point);
                break;
            case Event::Go:
                recorder.addressSent(event.address);
                break;
            }
        }
    }
};

const Point kA{512, 388};
const Point kB{30, 40};
const Point kC{700, 5};

} // namespace

TEST(Recorder, turnsPressesKeysAndAddressesIntoLines) {
    // Delays run from press to press and are written in seconds: 2500 ms from the start gives
    // "2,5", 3000 - 2500 gives "0,5" and 4250 - 3000 gives "1,25". Releases write nothing.
    const Case cases[] = {
        {"three points: the first delay counts from the start",
         {{2500, Event::Down, kA},
          {2600, Event::Up},
          {3000, Event::Down, kB},
          {3100, Event::Up},
          {4250, Event::Down, kC},
          {4300, Event::Up}},
         {},
         {"2,5;512;388", "0,5;30;40", "1,25;700;5"}},
        {"a held button writes one line",
         {{1000, Event::Down, kA},
          {1010, Event::Down, kA},
          {1020, Event::Down, kA},
          {1030, Event::Up}},
         {},
         {"1;512;388"}},
        {"dragging writes one more line per new point",
         {{1000, Event::Down, kA},
          {1010, Event::Down, kA},
          {1020, Event::Down, {513, 388}},
          {1030, Event::Down, {513, 388}},
          {1040, Event::Up}},
         {},
         {"1;512;388", "0,02;513;388"}},
        {"a double click on one point writes one line",
         {{1000, Event::Down, kA}, {1050, Event::Up}, {1100, Event::Down, kA}, {1150, Event::Up}},
         {},
         {"1;512;388"}},
        {"the same point after another point writes again",
         {{1000, Event::Down, kA},
          {1050, Event::Up},
          {2000, Event::Down, kB},
          {2050, Event::Up},
          {3000, Event::Down, kA},
          {3050, Event::Up}},
         {},
         {"1;512;388", "1;30;40", "1;512;388"}},
        {"a press and release of a key: a position line before each key line",
         {{1000, Event::Down, kA},
          {1050, Event::Up},
          {1500, Event::KeyPress, kA, 65},
          {1600, Event::KeyRelease, kA, 65}},
         {},
         {"1;512;388", "0,5;-512;-388", "EINGABE:256,65,0", "0,1;-512;-388", "EINGABE:257,65,0"}},
        {"a key leaves its point as the last press: a click there writes nothing",
         {{1000, Event::KeyPress, kB, 13}, {1200, Event::Down, kB}, {1300, Event::Up}},
         {},
         {"1;-30;-40", "EINGABE:256,13,0"}},
        {"a key at the screen's edge: the position line still clicks nowhere",
         {{1000, Event::KeyPress, {0, 7}, 13}},
         {},
         {"1;-1;-7", "EINGABE:256,13,0"}},
        {"an address sent with Go replaces the press on Go",
         {{1000, Event::Down, kA},
          {1100, Event::Up},
          {2000, Event::Down, kC},
          {2100, Event::Up},
          {2150, Event::Go, {}, 0, "http://127.0.0.1/a.html"}},
         {},
         {"1;512;388", "http://127.0.0.1/a.html"}},
        {"Go as the first thing writes only the address",
         {{500, Event::Go, {}, 0, "www.example.org"}},
         {},
         {"www.example.org"}},
    };
    // No case may open a box, since none of them holds a selection.
    for (const Case& c : cases) {
        RecorderRig rig;
        rig.play(c.events);
        EXPECT_EQ(rig.script.lines, c.expected) << c.name;
        EXPECT_TRUE(rig.dialogs.asked.empty()) << c.name;
    }
}

// A selected text makes the press a search with an alternative script; the
// time in the boxes is not part of the next delay.
TEST(Recorder, selectedTextBecomesASearchInsteadOfAClick) {
    // The delay after a search counts from the last click line, less the time in the boxes. In the
    // first case 13500 - 1000 - (4000 + 6000) = 2500 gives "2,5"; in the second 3000 - 1200 gives
    // "1,8", counted from the start.
    const Case cases[] = {
        {"both boxes answered",
         {{1000, Event::Down, kA},
          {1100, Event::Up},
          {2000, Event::Selected, kB},
          {2050, Event::Up},
          {13500, Event::Down, kC}},
         {{"Preis", milliseconds(4000)}, {"other.qks", milliseconds(6000)}},
         {"1;512;388", "SUCHE:Preis", "other.qks", "2,5;700;5"}},
        {"the second box cancelled adds an empty line",
         {{1000, Event::Selected, kA}, {1100, Event::Up}, {3000, Event::Down, kC}},
         {{"Preis", milliseconds(500)}, {std::nullopt, milliseconds(700)}},
         {"SUCHE:Preis", "", "1,8;700;5"}},
        {"an empty first answer adds nothing and asks no more",
         {{1000, Event::Selected, kA}, {1100, Event::Up}, {5000, Event::Down, kC}},
         {{"", milliseconds(3000)}},
         {"2;700;5"}},
        {"the press on the selection keeps the point before it",
         {{1000, Event::Down, kA},
          {1100, Event::Up},
          {2000, Event::Selected, kB},
          {2100, Event::Up},
          {3000, Event::Down, kA}},
         {{std::nullopt, milliseconds(0)}},
         {"1;512;388"}},
    };
    for (const Case& c : cases) {
        RecorderRig rig;
        rig.dialogs.answers.assign(c.answers.begin(), c.answers.end());
        rig.play(c.events);
        EXPECT_EQ(rig.script.lines, c.expected) << c.name;
    }
}

TEST(Recorder, asksWithTheTwoBoxesTexts) {
    RecorderRig rig;
    rig.dialogs.answers = {{"Preis"}, {"other.qks"}};
    rig.play({{1000, Event::Selected, kA}});
    EXPECT_EQ(
        rig.dialogs.asked,
        (Lines{"Was soll gesucht werden?|Begriff|",
               "Welches Script soll stattdessen ausgeführt werden (Dateiname)?|Neues Script?|"}));
}

// The boxes run their own event loop: samples and keys that arrive meanwhile
// belong to the box, not to the script.
TEST(Recorder, takesNothingWhileItsBoxIsOpen) {
    FakeClock clock;
    LineList script;
    struct NestedDialogs : AnsweringDialogs {
        using AnsweringDialogs::AnsweringDialogs;
        Recorder* recorder = nullptr;
        std::optional<std::string> inputBox(const std::string& c, const std::string& p,
                                            const std::string& d) override {
            // While the box is open the recorder reports that it is asking, and the key and the
            // press sent here must write nothing.
            EXPECT_TRUE(recorder->asking());
            recorder->key(true, 80, {1, 1});
            recorder->sample(true, {9, 9});
            return AnsweringDialogs::inputBox(c, p, d);
        }
    } dialogs{clock};
    bool selected = true;
    Recorder recorder{
        {script, clock, dialogs, [&] { return std::exchange(selected, false); }, ','}};
    dialogs.recorder = &recorder;
    dialogs.answers = {{"Preis"}, {"other.qks"}};
    recorder.start();
    recorder.sample(true, kA);
    EXPECT_FALSE(recorder.asking());
    EXPECT_EQ(script.lines, (Lines{"SUCHE:Preis", "other.qks"}));
}

// The Enter that closes the recorder's own input box (or any dialog of the
// program) was recorded by its release, which reaches the main window once
// the box is gone.
TEST(Recorder, keysForTheProgramsOwnDialogsAreNotRecorded) {
    FakeClock clock;
    LineList script;
    struct EnterClosesTheBox : AnsweringDialogs {
        using AnsweringDialogs::AnsweringDialogs;
        Recorder* recorder = nullptr;
        std::optional<std::string> inputBox(const std::string& c, const std::string& p,
                                            const std::string& d) override {
            recorder->key(true, 13, {1, 1});
            return AnsweringDialogs::inputBox(c, p, d);
        }
    } dialogs{clock};
    bool selected = true;
    Recorder recorder{
        {script, clock, dialogs, [&] { return std::exchange(selected, false); }, ','}};
    dialogs.recorder = &recorder;
    dialogs.answers = {{"Preis"}, {"other.qks"}};
    recorder.start();
    recorder.sample(true, kA);
    // The release of the Enter pressed while the box was open is not recorded either.
    recorder.key(false, 13, {1, 1});
    EXPECT_EQ(script.lines, (Lines{"SUCHE:Preis", "other.qks"}));

    // A message box of a running script: press and release are both its own.
    recorder.key(true, 32, {1, 1}, true);
    recorder.key(false, 32, {1, 1});
    recorder.key(true, 65, {2, 2}, true);
    recorder.key(false, 65, {2, 2}, true);
    EXPECT_EQ(script.lines.size(), 2u);
    // The same key typed into the page afterwards is recorded, press and release.
    recorder.key(true, 13, {3, 3});
    recorder.key(false, 13, {3, 3});
    // The clock has not moved since the start, so both position lines carry a delay of 0.
    EXPECT_EQ(script.lines,
              (Lines{"SUCHE:Preis", "other.qks", "0;-3;-3", "EINGABE:256,13,0", "0;-3;-3",
                     "EINGABE:257,13,0"}));
}

TEST(Recorder, startClearsTheScriptAndNothingIsRecordedWhenOff) {
    RecorderRig rig;
    rig.script.lines = {"old line"};
    rig.recorder.sample(true, kA);
    rig.recorder.key(true, 65, kA);
    rig.recorder.addressSent("www.x.de");
    // Before start, samples, keys and addresses all leave the script untouched.
    EXPECT_EQ(rig.script.lines, Lines{"old line"});
    rig.recorder.start();
    EXPECT_TRUE(rig.script.lines.empty());
}

TEST(Recorder, stopRemovesThePressOnTheStopButtonOnly) {
    // Only points at x >= 600 and y <= 10 count as the stop button, so kC lies on it and kA does
    // not.
    const auto onButton = [](Point p) { return p.x >= 600 && p.y <= 10; };
    struct StopCase {
        const char* name;
        std::vector<Event> events;
        Lines expected;
    };
    const StopCase cases[] = {
        {"the press on Stop Rec is removed",
         {{1000, Event::Down, kA}, {1100, Event::Up}, {2000, Event::Down, kC}},
         {"1;512;388"}},
        {"a stop press that wrote nothing leaves the last click",
         {{1000, Event::Down, kA}, {1100, Event::Up}},
         {"1;512;388"}},
        {"a stop by key leaves the key lines",
         {{1000, Event::KeyPress, kC, 32}},
         {"1;-700;-5", "EINGABE:256,32,0"}},
        {"nothing recorded", {}, {}},
    };
    for (const StopCase& c : cases) {
        RecorderRig rig;
        rig.play(c.events);
        rig.recorder.stop(onButton);
        EXPECT_FALSE(rig.recorder.recording());
        EXPECT_EQ(rig.script.lines, c.expected) << c.name;
    }
}

TEST(Recorder, clickPointReadsRecordedClickLinesOnly) {
    struct PointCase {
        std::string line;
        std::optional<Point> point;
    };
    const PointCase cases[] = {
        {"2,5;512;388", Point{512, 388}}, {"0;0;0", Point{0, 0}},
        {"1;10;20;note", Point{10, 20}},  {"1;-512;-388", std::nullopt},
        {"1;-0;-3", std::nullopt},        {"EINGABE:256,65,0", std::nullopt},
        {"1;10", std::nullopt},           {"http://x.de/a;b;c", std::nullopt},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(Recorder::clickPoint(c.line), c.point) << c.line;
}

TEST(Recorder, delaysUseTheSystemsDecimalSeparator) {
    FakeClock clock;
    LineList script;
    AnsweringDialogs dialogs{clock};
    // No selection check is given here, and '.' is the decimal separator.
    Recorder recorder{{script, clock, dialogs, {}, '.'}};
    recorder.start();
    clock.now_ += milliseconds(2500);
    recorder.sample(true, kA);
    clock.now_ += milliseconds(20);
    // 20 ms after the click gives "0.02", and a release with no press before it is still written.
    recorder.key(false, 65, kA);
    EXPECT_EQ(script.lines, (Lines{"2.5;512;388", "0.02;-512;-388", "EINGABE:257,65,0"}));
}
