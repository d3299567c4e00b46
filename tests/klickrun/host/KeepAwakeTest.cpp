#include "klickrun/host/KeepAwake.h"

#include <gtest/gtest.h>

namespace klickrun {
namespace {

// The screen saver was held off only during a run: while the automat waited
// for its next run the locker engaged, and the run's clicks hit the lock screen.
TEST(KeepAwake, WhileAScriptRunsOrTheAutomatIsOn) {
    const struct {
        bool run;
        bool automat;
        bool wanted;
        const char* reason;
    } cases[] = {
        {false, false, false, ""},
        {true, false, true, "Ein Klickrun-Script läuft"},
        {false, true, true, "Der Klickrun-Automat wartet auf den nächsten Lauf"},
        {true, true, true, "Ein Klickrun-Script läuft"},
    };
    for (const auto& c : cases) {
        KeepAwake awake;
        awake.setRunActive(c.run);
        awake.setAutomatOn(c.automat);
        EXPECT_EQ(awake.wanted(), c.wanted) << c.run << c.automat;
        EXPECT_EQ(awake.reason(), c.reason) << c.run << c.automat;
    }
}

} // namespace
} // namespace klickrun
