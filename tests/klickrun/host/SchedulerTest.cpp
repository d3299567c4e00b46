/*
 * Tests the slot automat. A fake clock and a tick loop stand in for the once-a-second timer.
 * SchedulerDay counts seconds and tells each tick whether a script is still running, then records
 * the second at which each slot starts. The tests check each slot's first start and repeat
 * interval, the status text, the order in which due slots wait and start, how ticks that come late
 * or early are counted, and how intervals are held in range.
 */
#include "klickrun/host/Scheduler.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace klickrun {
namespace {

using std::chrono::milliseconds;

// Time moves only through advance(). The start value is an arbitrary nonzero number of
// milliseconds.
class FakeClock : public Clock {
public:
    milliseconds now() const override { return now_; }
    void advance(milliseconds by) { now_ += by; }

private:
    milliseconds now_{123456};
};

// Drives the automat tick by tick, a second apart, as Timer2 does. A started
// script keeps the run active for its slot's `runSeconds` ticks (none when
// not given); a slot named in `missing` fails to load and starts no run.
class SchedulerDay {
public:
    explicit SchedulerDay(const ScriptGroup& slots, std::map<int, int> runSeconds = {})
        : runSeconds_(std::move(runSeconds)) {
        scheduler.start(slots);
    }

    // Ticks until `seconds` after the start; returns the start times of each slot.
    std::map<int, std::vector<int>> runUntil(int seconds, const std::set<int>& missing = {}) {
        // Each pass moves the clock by one tick and counts one second. A run that starts at second
        // s with N run seconds makes ticks s+1 through s+N report busy. For example, a start at
        // 1206 with 300 leaves 1507 as the first free tick.
        for (; second_ < seconds;) {
            clock.advance(milliseconds(Scheduler::kTickMs));
            ++second_;
            const Scheduler::Tick tick = scheduler.tick(runLeft_ > 0);
            if (runLeft_ > 0)
                --runLeft_;
            if (!tick.start)
                continue;
            starts[tick.start->slot].push_back(second_);
            // A missing slot is still recorded as started, but it does not keep the run busy.
            if (!missing.count(tick.start->slot) && runSeconds_.count(tick.start->slot))
                runLeft_ = runSeconds_.at(tick.start->slot);
        }
        return starts;
    }

    FakeClock clock;
    Scheduler scheduler{clock};
    std::map<int, std::vector<int>> starts;

private:
    std::map<int, int> runSeconds_;
    int runLeft_ = 0;
    int second_ = 0;
};

// Slots are numbered from 1 and stored at index slot-1. Slots that are not named keep
// ScriptGroup's defaults.
ScriptGroup slotsWith(std::map<int, std::pair<std::string, int>> set) {
    ScriptGroup group;
    for (const auto& [slot, fileAndMinutes] : set) {
        group.files[slot - 1] = fileAndMinutes.first;
        group.intervals[slot - 1] = fileAndMinutes.second;
    }
    return group;
}

// The times run from first to until, both included, so every(10, 120, 250) gives 10, 130 and 250.
std::vector<int> every(int first, int step, int until) {
    std::vector<int> times;
    for (int time = first; time <= until; time += step)
        times.push_back(time);
    return times;
}

constexpr int kDay = 24 * 60 * 60;

// A slot's first start is its offset: slot 1 at 10 s, slot 2 at 600, slot 3 at 1200 and slot 6 at
// 3600. After that it starts every minutes*60 seconds. A 30-second run is shorter than any of
// these intervals, so it never delays a start.
TEST(SchedulerTest, ASingleSlotRunsAtItsOffsetAndThenEveryIntervalForADay) {
    struct Case {
        int slot;
        int minutes;
        int firstRun;
    };
    for (const Case& c : {Case{1, 2, 10}, Case{3, 5, 1200}, Case{6, 7, 3600}, Case{2, 480, 600}}) {
        SCOPED_TRACE(c.slot);
        SchedulerDay day(slotsWith({{c.slot, {"/s/slot.qks", c.minutes}}}), {{c.slot, 30}});
        const auto starts = day.runUntil(kDay);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts.at(c.slot), every(c.firstRun, c.minutes * 60, kDay));
    }
}

// After one tick, each counter has dropped one second from its offset, for example slot 3 from
// 1200 to 1199. Only slots with a file appear. A new start replaces the earlier slots, and an
// empty group leaves only the prefix and a space.
TEST(SchedulerTest, TheStatusNamesEachSlotWithAFileAndItsNewCounter) {
    FakeClock clock;
    Scheduler scheduler(clock);
    scheduler.start(slotsWith({{3, {"/s/three.qks", 5}}}));
    clock.advance(milliseconds(1000));
    EXPECT_EQ(scheduler.tick(false).status, "Automat läuft  ...    3:1199");

    scheduler.start(slotsWith({{1, {"/s/a.qks", 2}}, {4, {"/s/b.qks", 2}}, {6, {"/s/c.qks", 9}}}));
    clock.advance(milliseconds(1000));
    EXPECT_EQ(scheduler.tick(false).status, "Automat läuft  ...    1:9   4:1799   6:3599");

    scheduler.start({});
    clock.advance(milliseconds(1000));
    EXPECT_EQ(scheduler.tick(false).status, "Automat läuft  ... ");
}

// Slot 1 is due first, at 10 s, and its counter goes back to 3*60 = 180. Slot 6 has counted ten
// seconds down from 3600.
TEST(SchedulerTest, ASlotStartsWithItsOwnFileAndItsCounterIsResetToTheInterval) {
    FakeClock clock;
    Scheduler scheduler(clock);
    scheduler.start(slotsWith({{1, {"/s/one.qks", 3}}, {6, {"/s/six.qks", 4}}}));
    std::optional<Scheduler::Start> start;
    for (int second = 1; !start; ++second) {
        clock.advance(milliseconds(1000));
        start = scheduler.tick(false).start;
    }
    EXPECT_EQ(*start, (Scheduler::Start{1, "/s/one.qks"}));
    EXPECT_EQ(scheduler.Ausloesezaehler(1), 180);
    EXPECT_EQ(scheduler.Ausloesezaehler(6), 3590);
}

TEST(SchedulerTest, DueSlotsWaitForTheRunningScriptAndTheLowestGoesFirst) {
    SchedulerDay day(
        slotsWith({{1, {"/s/one.qks", 2}}, {2, {"/s/two.qks", 2}}, {3, {"/s/three.qks", 480}}}),
        {{1, 5}, {2, 5}, {3, 300}});
    const auto starts = day.runUntil(1600);
    // At 1200 slots 2 and 3 come due together: slot 2 runs, slot 3 at the
    // first tick after that run. Slot 1 (due at 1210) and slot 2 (due at
    // 1320) wait for slot 3's run to end at 1506; then slot 1 goes first.
    EXPECT_EQ(starts.at(3), (std::vector<int>{1206}));
    // The delayed starts reset the counters, so the next regular start (1507+120 = 1627) falls
    // after 1600. That is why the last three entries end with the delayed start.
    EXPECT_EQ(std::vector<int>(starts.at(2).end() - 3, starts.at(2).end()),
              (std::vector<int>{1080, 1200, 1513}));
    EXPECT_EQ(std::vector<int>(starts.at(1).end() - 3, starts.at(1).end()),
              (std::vector<int>{970, 1090, 1507}));
}

// Slot 1 starts at 10 and keeps the run busy through 4010. The other slots come due during that
// run and start at 4011, 4012 and so on, since none of them keeps the run busy.
TEST(SchedulerTest, AtMostOneSlotStartsPerTick) {
    // All six come due while slot 1 runs; then they start one a tick, in slot order.
    SchedulerDay day(slotsWith({{1, {"/s/1.qks", 480}},
                                {2, {"/s/2.qks", 480}},
                                {3, {"/s/3.qks", 480}},
                                {4, {"/s/4.qks", 480}},
                                {5, {"/s/5.qks", 480}},
                                {6, {"/s/6.qks", 480}}}),
                     {{1, 4000}});
    day.runUntil(4020);
    for (int slot = 2; slot <= 6; ++slot)
        EXPECT_EQ(day.starts.at(slot), (std::vector<int>{4011 + slot - 2})) << slot;
}

// Slot 1's script does not load, yet its counter is reset at each start, so it starts every 120 s
// from 10. Slot 2 runs on its own 180 s interval from 600.
TEST(SchedulerTest, ASlotWhoseScriptDoesNotLoadIsTriedAgainOneIntervalLater) {
    SchedulerDay day(slotsWith({{1, {"/s/gone.qks", 2}}, {2, {"/s/two.qks", 3}}}), {{1, 20}});
    const auto starts = day.runUntil(1000, {1});
    EXPECT_EQ(starts.at(1), every(10, 120, 1000));
    EXPECT_EQ(starts.at(2), (std::vector<int>{600, 780, 960}));
    EXPECT_TRUE(day.scheduler.running());
}

// Slot 2 has no file, so its counter stays at its offset of 600 all day. Slot 5 still starts at
// its own offset of 2400.
TEST(SchedulerTest, ASlotWithoutAFileNeverCountsNorRuns) {
    SchedulerDay day(slotsWith({{2, {"", 2}}, {5, {"/s/five.qks", 2}}}));
    const auto starts = day.runUntil(kDay);
    EXPECT_EQ(starts.count(2), 0u);
    EXPECT_EQ(day.scheduler.Ausloesezaehler(2), 600);
    EXPECT_EQ(starts.at(5).front(), 2400);
}

// 4000 ms counts four seconds, so slot 1 goes from 10 to 6 and slot 2 from 600 to 596. 950 ms
// still counts as a whole second.
TEST(SchedulerTest, ALateTimerCountsTheSecondsThatPassedAndAnEarlyOneStillCountsOne) {
    FakeClock clock;
    Scheduler scheduler(clock);
    scheduler.start(slotsWith({{1, {"/s/one.qks", 2}}, {2, {"/s/two.qks", 2}}}));
    clock.advance(milliseconds(4000));
    EXPECT_EQ(scheduler.tick(false).status, "Automat läuft  ...    1:6   2:596");
    clock.advance(milliseconds(950));
    scheduler.tick(false);
    EXPECT_EQ(scheduler.Ausloesezaehler(1), 5);
    // A tick right after another (no time passed) counts its one second.
    scheduler.tick(false);
    EXPECT_EQ(scheduler.Ausloesezaehler(1), 4);
    // The busy machine held the timer up for a minute: slot 1 is due at once.
    clock.advance(milliseconds(60000));
    const Scheduler::Tick late = scheduler.tick(false);
    EXPECT_EQ(late.start, (Scheduler::Start{1, "/s/one.qks"}));
    EXPECT_EQ(scheduler.Ausloesezaehler(2), 535);
}

// After stop, a tick gives no start and an empty status. start then sets every one of the six
// counters back to its offset, including slots without a file.
TEST(SchedulerTest, StopEndsTheTicksAndAStartBeginsTheCountersAgain) {
    SchedulerDay day(slotsWith({{1, {"/s/one.qks", 2}}}));
    day.runUntil(200);
    day.scheduler.stop();
    EXPECT_FALSE(day.scheduler.running());
    const Scheduler::Tick stopped = day.scheduler.tick(false);
    EXPECT_FALSE(stopped.start);
    EXPECT_EQ(stopped.status, "");

    day.scheduler.start(slotsWith({{1, {"/s/one.qks", 2}}, {2, {"/s/two.qks", 2}}}));
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(day.scheduler.Ausloesezaehler(slot), Scheduler::kStartOffsets[slot - 1]);
}

// An interval of 0 is held at 2 minutes, which gives a counter of 120 after slot 1 starts at
// second 10. 100000 is held at 480.
TEST(SchedulerTest, AnIntervalOutsideTheUpDownsRangeIsHeldInIt) {
    SchedulerDay day(slotsWith({{1, {"/s/one.qks", 0}}, {2, {"/s/two.qks", 100000}}}));
    day.runUntil(10);
    EXPECT_EQ(day.scheduler.Ausloesezaehler(1), 120);
    EXPECT_EQ(day.scheduler.startedSlots().intervals[1], 480);
}

} // namespace
} // namespace klickrun
