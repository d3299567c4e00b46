#include "klickrun/script/DisplayCommands.h"

#include "common/TextFile.h"
#include "klickrun/script/NumberFormat.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"

#include <limits>

namespace klickrun {

namespace {

// Scripts count the scroll distance from 1: "SCROLLV:1" stays where it is.
Step scroll(RunContext& run, const std::string& line, bool horizontal) {
    const int given = NumberFormat::parseIntOrThrow(ScriptText::afterFirst(line, ':'));
    // The smallest integer has no predecessor: it stays the distance.
    const int distance = given == std::numeric_limits<int>::min() ? given : given - 1;
    if (run.host.page.hasDocument())
        run.host.page.scrollBy(horizontal ? distance : 0, horizontal ? 0 : distance);
    run.lines().removeFront();
    return Step::Done;
}

// A message window shows no more than a person reads; a huge file would
// hold the window (and the memory) for minutes.
constexpr std::size_t kLargestMessage = 64 * 1024;

std::string shownPart(const std::string& text) {
    if (text.size() <= kLargestMessage)
        return text;
    std::size_t end = kLargestMessage;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "\n\n[… der Text wurde nach 64 KB abgeschnitten]";
}

int widthArgument(const std::string& line) {
    return NumberFormat::parseIntOrThrow(ScriptText::afterFirst(line, '='));
}

} // namespace

Step DisplayCommands::SCROLLH(RunContext& run, const std::string& line) {
    return scroll(run, line, true);
}

Step DisplayCommands::SCROLLV(RunContext& run, const std::string& line) {
    return scroll(run, line, false);
}

Step DisplayCommands::SETSCRIPTW(RunContext& run, const std::string& line) {
    run.host.window.setScriptPanelWidth(widthArgument(line));
    run.lines().removeFront();
    return Step::Done;
}

Step DisplayCommands::SETELEMENTW(RunContext& run, const std::string& line) {
    run.host.window.setElementPanelWidth(widthArgument(line));
    run.lines().removeFront();
    return Step::Done;
}

Step DisplayCommands::MELDUNG(RunContext& run, const std::string& line) {
    const std::string text = ScriptText::afterFirst(line, ':');
    if (!text.empty()) {
        const bool isFile = run.isExistingFile(text);
        run.host.dialogs.messageWindow(
            shownPart(isFile ? quellmar::TextFile::readStart(run.resolve(text), kLargestMessage)
                             : text));
    }
    run.lines().removeFront();
    return Step::Done;
}

} // namespace klickrun
