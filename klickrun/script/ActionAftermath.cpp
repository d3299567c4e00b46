#include "klickrun/script/ActionAftermath.h"

#include "klickrun/script/PageWaits.h"
#include "klickrun/script/RunContext.h"

#include <stdexcept>

namespace klickrun {

namespace {

using std::chrono::milliseconds;

PageActivity currentActivity(RunContext& run) {
    try {
        return run.host.page.activity();
    } catch (const std::exception&) {
        // A page that cannot say (its process gone) fails the run by itself.
        return PageActivity{};
    }
}

} // namespace

void ActionAftermath::actionDone(RunContext& run) {
    ActionAftermath& aftermath = run.state.aftermath;
    aftermath = ActionAftermath{};
    aftermath.actionAt = run.host.clock.now();
}

void ActionAftermath::forget(RunContext& run) {
    run.state.aftermath = ActionAftermath{};
}

void ActionAftermath::navigationFailed(RunContext& run, const std::string& reason) {
    ActionAftermath& aftermath = run.state.aftermath;
    if (aftermath.actionAt && aftermath.failure.empty())
        aftermath.failure = reason;
}

bool ActionAftermath::settled(RunContext& run) {
    ActionAftermath& aftermath = run.state.aftermath;
    if (!aftermath.actionAt)
        return true;
    if (!aftermath.failure.empty()) {
        const std::string failure = aftermath.failure;
        forget(run);
        throw std::runtime_error("Die letzte Aktion blieb ohne Antwort: " + failure);
    }
    const WaitBounds& bounds = run.state.waits;
    const bool settleOn = bounds.settle.count() > 0;
    // With READYOFF the script asked to run on while pages load.
    if (!settleOn && !run.switches().WarteAufSeite) {
        forget(run);
        return true;
    }
    const milliseconds now = run.host.clock.now();
    if (!aftermath.waiting) {
        aftermath.waiting = true;
        aftermath.waitSince = now;
    }
    const milliseconds sinceAction = now - *aftermath.actionAt;
    const milliseconds window = settleOn ? kStartWindow : milliseconds(0);
    const PageActivity activity = currentActivity(run);
    // A request the page opened (a token fetched before it sends its form)
    // may lead to a submission; it holds the wait no longer than the settle bound.
    const bool requestMayLead = activity.openRequests > 0 && sinceAction < bounds.settle;
    const bool outstanding = activity.navigating || requestMayLead;
    // A navigation ends by itself: complete, failed, or stopped at the page-load bound.
    if (sinceAction >= window && !outstanding) {
        run.state.lineWait.waitedMs += (now - aftermath.waitSince).count();
        forget(run);
        return true;
    }
    // Only what the page does is waited for in the status: a quiet page
    // keeps what the last line said there (its error above all).
    if (outstanding)
        run.host.publisher.status("wartet auf Antwort der Seite, " +
                                  PageWaits::seconds(now - aftermath.waitSince));
    // Not the script's own interval: at TIMERTEMPO:0 time must still pass between looks.
    run.state.timer.intervalMs = PageWaits::kPollMs;
    run.state.timer.enabled = true;
    return false;
}

} // namespace klickrun
