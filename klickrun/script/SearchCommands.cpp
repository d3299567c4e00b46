#include "klickrun/script/SearchCommands.h"

#include "klickrun/script/PageText.h"
#include "klickrun/script/PageWaits.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"

#include <optional>
#include <utility>

namespace klickrun {

namespace {

constexpr std::size_t kSucheLength = 6;       // "SUCHE:"
constexpr std::size_t kExtractionLength = 11; // "SUCHETEXT1:", "SUCHEZAHL1:"
constexpr std::size_t kSkipMarkerLength = 10; // "SUCHETEXT:", "SUCHEZAHL:"
constexpr const char* kTextSkip = "SUCHETEXT:";
constexpr const char* kNumberSkip = "SUCHEZAHL:";
constexpr const char* kNotFound = "  nicht gefunden!";

// The line after the command, as it stands: markers are neither trimmed nor substituted.
std::string firstLine(RunContext& run) {
    return run.lines().empty() ? std::string() : run.lines().front();
}

// True while the line waits for `text` to appear in the page: a page that
// builds its answer after its request ended shows it a moment later. When
// the bound passes (or the waits are off) the line goes on without it, and
// the run log says it found nothing.
bool waitsForText(RunContext& run, const std::string& page, const std::string& text) {
    const bool there = PageText::contains(page, text);
    if (PageWaits::elementWaitOn(run)) {
        if (!there && PageWaits::keepWaitingForElement(run, "Text " + text))
            return true;
        PageWaits::elementWaitEnded(run);
    }
    if (!there)
        PageWaits::lineFoundNothing(run);
    return false;
}

// The page from the anchor on, at most kWindowLength characters; nothing (and
// the command with its two marker lines consumed) when the anchor is missing.
std::optional<std::string> openWindow(RunContext& run, const std::string& anchor,
                                      const std::string& page) {
    const std::size_t pos = PageText::find(page, anchor);
    if (pos == std::string::npos) {
        const std::string message = "\"" + anchor + "\" wurde nicht gefunden";
        run.host.publisher.label(message);
        run.testMessage(message);
        for (int i = 0; i < 3; ++i)
            run.lines().removeFront();
        return std::nullopt;
    }
    std::string window = ScriptText::toAnsi(
        ScriptText::firstChars(std::string_view(page).substr(pos), SearchCommands::kWindowLength));
    run.lines().removeFront();
    run.testMessage(window);
    return window;
}

// The extraction's anchor and the page it is in, once the anchor is there
// or the wait for it is over; nothing while the line waits.
std::optional<std::pair<std::string, std::string>> anchoredPage(RunContext& run,
                                                                const std::string& line) {
    std::string anchor = ScriptText::dropChars(line, kExtractionLength);
    std::string page = run.host.page.bodyInnerHtml();
    if (waitsForText(run, page, anchor))
        return std::nullopt;
    return std::make_pair(std::move(anchor), std::move(page));
}

// Which step message a skip line shows in Testmodus.
enum class SkipMessage {
    LabelNextLineWindow, // texts: "SCHLEIFE:", the new line 0, "=>" and the window
    LabelWindow          // numbers: "SCHLEIF:" and the window
};

// Cuts the window through every skip marker line at the top.
void skipMarkers(RunContext& run, std::string& window, const char* skipKeyword,
                 const char* testLabel, SkipMessage message) {
    while (!run.lines().empty() && ScriptText::contains(run.lines().front(), skipKeyword)) {
        ScriptText::cutThrough(window,
                               ScriptText::dropChars(run.lines().front(), kSkipMarkerLength));
        run.lines().removeFront();
        run.testMessage(message == SkipMessage::LabelNextLineWindow
                            ? std::string(testLabel) + firstLine(run) + "=>" + window
                            : std::string(testLabel) + window);
    }
}

// The window up to the text-after marker (line 0), or nothing when it is missing.
std::optional<std::string> cutBeforeAfterMarker(RunContext& run, std::string& window) {
    const std::string after = firstLine(run);
    const std::size_t pos = ScriptText::find(window, after);
    if (pos == std::string::npos) {
        run.testMessage(after + kNotFound);
        PageWaits::lineFoundNothing(run);
        return std::nullopt;
    }
    window.erase(pos);
    ScriptText::removeFirst(window, '"', 2);
    return window;
}

Step extractText(RunContext& run, const std::string& line, Variable variable) {
    const auto anchored = anchoredPage(run, line);
    if (!anchored)
        return Step::Waiting;
    std::optional<std::string> window = openWindow(run, anchored->first, anchored->second);
    if (!window)
        return Step::Done;
    skipMarkers(run, *window, kTextSkip, "SCHLEIFE:", SkipMessage::LabelNextLineWindow);
    const std::string before = firstLine(run);
    if (!ScriptText::contains(*window, before)) {
        PageWaits::lineFoundNothing(run);
        run.lines().removeFront();
        run.testMessage(before + kNotFound);
    } else {
        ScriptText::cutThrough(*window, before);
        run.lines().removeFront();
        run.testMessage(firstLine(run) + "=>" + *window);
        if (std::optional<std::string> text = cutBeforeAfterMarker(run, *window)) {
            run.setText(variable, *text, TextOrigin::page());
            run.publish(variable == Variable::TEXT1 ? Variable::TEXT2 : Variable::TEXT1);
            run.showTextsChanged();
        }
    }
    run.lines().removeFront();
    return Step::Done;
}

void readNumber(RunContext& run, std::string text, Variable variable) {
    ScriptText::removeFirst(text, '.', 2);
    const std::string trimmed(ScriptText::trim(text));
    const std::optional<double> value = run.numbers.parse(trimmed);
    if (!value) {
        run.host.publisher.label("Fehler beim Umwandeln in Zahl: " + trimmed);
        return;
    }
    run.setNumber(variable, *value);
    run.publish(variable == Variable::ZAHL1 ? Variable::ZAHL2 : Variable::ZAHL1);
    run.showNumbersChanged();
}

Step extractNumber(RunContext& run, const std::string& line, Variable variable) {
    const auto anchored = anchoredPage(run, line);
    if (!anchored)
        return Step::Waiting;
    std::optional<std::string> window = openWindow(run, anchored->first, anchored->second);
    if (!window)
        return Step::Done;
    const std::string marker = firstLine(run);
    const bool isSkipLine = ScriptText::contains(marker, kNumberSkip);
    if (!isSkipLine && !ScriptText::contains(*window, marker)) {
        PageWaits::lineFoundNothing(run);
        run.lines().removeFront();
        run.testMessage(marker + kNotFound);
    } else {
        if (isSkipLine)
            skipMarkers(run, *window, kNumberSkip, "SCHLEIF:", SkipMessage::LabelWindow);
        else
            ScriptText::cutThrough(*window, marker);
        // The text-before line; after skip lines the line behind them, unread.
        run.lines().removeFront();
        if (std::optional<std::string> text = cutBeforeAfterMarker(run, *window))
            readNumber(run, *text, variable);
    }
    run.lines().removeFront();
    return Step::Done;
}

} // namespace

Step SearchCommands::SUCHE(RunContext& run, const std::string& line) {
    const std::string text = ScriptText::dropChars(line, kSucheLength);
    const std::string page = run.host.page.bodyInnerHtml();
    if (waitsForText(run, page, text))
        return Step::Waiting;
    const bool found = PageText::contains(page, text);
    run.host.publisher.label("Fehler " + text + (found ? " gefunden" : " nicht gefunden"));
    run.lines().removeFront();
    run.lines().removeAt(found ? 1 : 0);
    return Step::Done;
}

Step SearchCommands::SUCHETEXT1(RunContext& run, const std::string& line) {
    return extractText(run, line, Variable::TEXT1);
}
Step SearchCommands::SUCHETEXT2(RunContext& run, const std::string& line) {
    return extractText(run, line, Variable::TEXT2);
}
Step SearchCommands::SUCHEZAHL1(RunContext& run, const std::string& line) {
    return extractNumber(run, line, Variable::ZAHL1);
}
Step SearchCommands::SUCHEZAHL2(RunContext& run, const std::string& line) {
    return extractNumber(run, line, Variable::ZAHL2);
}

} // namespace klickrun
