#include "klickrun/host/OneAtATime.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace klickrun {
namespace {

// A double click that arrives while its first click still waits for the
// page ran inside that click and found the source view still shown.
TEST(OneAtATime, AnActionArrivingDuringAnotherRunsAfterIt) {
    OneAtATime actions;
    std::vector<std::string> done;
    actions.run([&] {
        done.push_back("click begins");
        actions.run([&] {
            done.push_back("double click");
            actions.run([&] { done.push_back("third"); });
        });
        EXPECT_TRUE(actions.busy());
        done.push_back("click ends");
    });
    EXPECT_EQ(done, (std::vector<std::string>{"click begins", "click ends", "double click",
                                              "third"}));
    EXPECT_FALSE(actions.busy());
}

TEST(OneAtATime, AFailingActionLeavesItReadyForTheNext) {
    OneAtATime actions;
    int ran = 0;
    EXPECT_THROW(actions.run([&] {
        actions.run([&] { ++ran; });
        throw std::runtime_error("page gone");
    }),
                 std::runtime_error);
    EXPECT_FALSE(actions.busy());
    actions.run([&] { ran += 10; });
    EXPECT_EQ(ran, 10) << "the action queued behind the failure is dropped with it";
}

} // namespace
} // namespace klickrun
