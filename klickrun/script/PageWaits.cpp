/*
 * Runs the two waits a line makes before it acts: settled waits for the page to load or fall
 * quiet, and keepWaitingForElement waits for a missing target. Both keep their progress in the
 * LineWait of run.state. forFrontLine hands that record out and replaces it with a fresh one when
 * the line list's revision changes. A tick that must wait publishes a status and shortens the
 * run's timer, so the caller returns and asks again on a later tick. Time waited adds up in
 * waitedMs for waitedNote.
 */
#include "klickrun/script/PageWaits.h"

#include "klickrun/script/RunContext.h"

#include <algorithm>

namespace klickrun {

namespace {

using std::chrono::milliseconds;

std::string waitingStatus(const std::string& what, milliseconds waited) {
    return "wartet auf " + what + ", " + PageWaits::seconds(waited);
}

// std::min keeps a shorter interval already set and otherwise brings the next tick within kPollMs.
void waitForNextPoll(RunContext& run) {
    run.state.timer.intervalMs = std::min(run.state.timer.intervalMs, PageWaits::kPollMs);
}

} // namespace

LineWait& PageWaits::forFrontLine(RunContext& run) {
    LineWait& wait = run.state.lineWait;
    const unsigned long revision = run.lines().revision();
    // A record left from an earlier line is dropped whole, so settle and element flags never carry
    // over to a new line.
    if (!wait.active || wait.revision != revision) {
        wait = LineWait{};
        wait.active = true;
        wait.revision = revision;
    }
    return wait;
}

bool PageWaits::settled(RunContext& run) {
    LineWait& wait = forFrontLine(run);
    if (wait.settleDone)
        return true;
    const WaitBounds& bounds = run.state.waits;
    const bool settleOn = bounds.settle.count() > 0;
    // With READYOFF the script asked to run on while pages load.
    if (!settleOn && !run.switches().WarteAufSeite) {
        run.state.settlePending = false;
        return true;
    }
    PageActivity activity;
    try {
        activity = run.host.page.activity();
    } catch (const std::exception&) {
        // A page that cannot say fails the line itself, with its own message.
        activity = PageActivity{};
    }
    // With a settle bound the page must stay quiet for the quiet interval; without one, only the
    // navigation must have ended.
    const bool ready = settleOn ? activity.settled(bounds.quietInterval.count())
                                : !activity.navigating;
    const milliseconds now = run.host.clock.now();
    if (!wait.settling) {
        wait.settling = true;
        wait.settleSince = now;
    }
    const milliseconds waited = now - wait.settleSince;
    // For example, with a 10 s settle bound a page that keeps busy without navigating is let go
    // after 600 ms, while during a navigation the full 10 s applies.
    const bool busyTooLong =
        settleOn && !activity.navigating && waited >= std::min(kBusyCap, bounds.settle);
    // With the settle wait off only WarteAufSeite reaches here, and the wait then ends at the
    // latest after kNavigationStartBound.
    if (ready || busyTooLong || waited >= (settleOn ? bounds.settle : kNavigationStartBound)) {
        wait.settleDone = true;
        run.state.settlePending = false;
        wait.waitedMs += waited.count();
        return true;
    }
    run.host.publisher.status(waitingStatus("Seite", waited));
    waitForNextPoll(run);
    return false;
}

bool PageWaits::elementWaitOn(RunContext& run) {
    const LineWait& wait = forFrontLine(run);
    return run.state.waits.element.count() > 0 && !wait.elementDone;
}

bool PageWaits::keepWaitingForElement(RunContext& run, const std::string& what) {
    LineWait& wait = forFrontLine(run);
    const milliseconds now = run.host.clock.now();
    if (!wait.elementWaiting) {
        wait.elementWaiting = true;
        wait.elementWaited = true;
        wait.elementSince = now;
    }
    const milliseconds waited = now - wait.elementSince;
    // Ends the wait first, which adds the time waited and marks it done, then records that the
    // element is missing.
    if (waited >= run.state.waits.element) {
        elementWaitEnded(run);
        wait.elementMissing = true;
        return false;
    }
    run.host.publisher.status(waitingStatus(what, waited));
    waitForNextPoll(run);
    return true;
}

void PageWaits::elementWaitEnded(RunContext& run) {
    LineWait& wait = forFrontLine(run);
    if (wait.elementWaiting)
        wait.waitedMs += (run.host.clock.now() - wait.elementSince).count();
    wait.elementWaiting = false;
    wait.elementDone = true;
}

void PageWaits::lineFoundNothing(RunContext& run) {
    // Writes the stored record directly, without forFrontLine's revision check, so the mark stays
    // on the record even when the line list has changed since.
    run.state.lineWait.elementMissing = true;
}

std::string PageWaits::waitedNote(RunContext& run) {
    const LineWait& wait = forFrontLine(run);
    if (!wait.elementWaited || wait.waitedMs <= 0)
        return {};
    return " (" + seconds(milliseconds(wait.waitedMs)) + " gewartet)";
}

std::string PageWaits::describeMissing(ElementReadiness readiness, const std::string& frame,
                                       const std::string& form, const std::string& element,
                                       const std::string& cover) {
    const bool indexed = form == "INDEX";
    switch (readiness) {
    case ElementReadiness::NoFrame:
        return "Frame " + frame;
    case ElementReadiness::NoForm:
        return "Formular " + form;
    case ElementReadiness::NoElement:
        return indexed ? "Element " + element : "Element " + element + " in Formular " + form;
    case ElementReadiness::NotUsable:
        return "Element " + element + " (gesperrt oder verborgen)";
    case ElementReadiness::Moving:
        return "Element " + element + " (bewegt sich)";
    case ElementReadiness::Covered:
        return "Element " + element + " (verdeckt von " + cover + ")";
    case ElementReadiness::Ready:
        break;
    }
    return "Element " + element;
}

std::string PageWaits::seconds(milliseconds duration) {
    // Rounds to the nearest tenth: 2149 ms gives 21 tenths, "2,1 s"; 2150 ms gives 22, "2,2 s".
    const long long tenths = (duration.count() + 50) / 100;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " s";
}

} // namespace klickrun
