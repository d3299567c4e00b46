#pragma once

#include "klickrun/script/ElementReadiness.h"
#include "klickrun/script/LineWait.h"

#include <chrono>
#include <string>

namespace klickrun {

class RunContext;

// The waits a run makes by itself before a line acts on the page. Both are
// made of ticks: a line that must wait stays first and its tick comes again
// after kPollMs, so the window stays live and STOPP ends a wait at once.
class PageWaits {
public:
    static constexpr int kPollMs = 25;
    // With the settle wait off, a click that is about to navigate is still
    // waited for this long: otherwise the next line reads the old page.
    static constexpr std::chrono::milliseconds kNavigationStartBound{2000};
    // A page whose regions or requests keep busy (a stream rewriting a table
    // cell by cell, a poll chain) never falls quiet: once no navigation
    // runs, the settle ends after this long. A page that settles does so
    // within its quiet interval (300 ms) after its last change; twice that
    // lets a page draw what a quick request of an action brought, keeps a
    // twelve-line form on a page busy everywhere within 1.5 times the still
    // page (measured: 1.3 to 1.5 times with a full second), and the next
    // line's own wait for its element does the rest.
    static constexpr std::chrono::milliseconds kBusyCap{600};

    // The waits of the first pending line, started afresh for a new line.
    static LineWait& forFrontLine(RunContext& run);

    // True when the page has settled (or the settle bound has passed) and
    // the first line may act on it; false when it must wait, which the status
    // says. Only asked after a line that may have changed the page.
    static bool settled(RunContext& run);

    // True while a missing or unusable element may still be waited for.
    static bool elementWaitOn(RunContext& run);
    // The element is not there yet (`what` names it for the status): true to
    // wait on, false when the element bound has passed.
    static bool keepWaitingForElement(RunContext& run, const std::string& what);
    // The element wait of the first line ended (found, or the bound passed).
    static void elementWaitEnded(RunContext& run);
    // The line looked for something on the page and did not find it: the
    // run log says "not found". Also after the line removed itself.
    static void lineFoundNothing(RunContext& run);
    // ", 10,0 s gewartet" after a line that waited, for its failure message.
    static std::string waitedNote(RunContext& run);
    // What the status shows while a FORM: or INDEX: target is missing.
    static std::string describeMissing(ElementReadiness readiness, const std::string& frame,
                                       const std::string& form, const std::string& element,
                                       const std::string& cover = {});
    // Seconds with one decimal and a decimal comma: "2,1 s".
    static std::string seconds(std::chrono::milliseconds duration);
};

} // namespace klickrun
