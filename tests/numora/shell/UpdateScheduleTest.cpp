/*
 * Tests the schedule that switches a systemd user timer on and off, using a fake systemctl that
 * records every command line it is given. Each call to schedule() builds a new UpdateSchedule from
 * the fixture's fake, two unit folders inside a temporary folder, a program path and German
 * wording. The state that lasts between calls is therefore only the fake's flags and records and
 * the files on disk. The fake's installed, manager and refuseEnable flags choose which failure it
 * plays.
 */
#include "numora/shell/UpdateSchedule.h"

#include "support/FakeSystemctl.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using numora::UpdateSchedule;
using State = UpdateSchedule::State;

namespace {

// Reads the file in binary mode so that the comparisons see the exact bytes, line ends included.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class UpdateScheduleTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    testsupport::FakeSystemctl systemctl;
    // Both unit folders are derived from folder, which is declared first and so already exists
    // when these members are initialised. Keeping that declaration order keeps every written unit
    // inside the temporary folder.
    const std::filesystem::path userUnits = folder / "config/systemd/user";
    const std::filesystem::path packageUnits = folder / "usr/lib/systemd/user";
    numora::Wording german;

    // Returns a fresh schedule on each call, so no test can lean on state cached inside an earlier
    // UpdateSchedule.
    UpdateSchedule schedule(const std::filesystem::path& program = "/opt/numora/numora-cli") {
        return UpdateSchedule({systemctl, userUnits, packageUnits, program}, german);
    }
    // Writes the class's own unit texts into the package folder, naming a program path that
    // differs from the default one. The schedule must then find units already installed there.
    void installPackageUnits() {
        std::filesystem::create_directories(packageUnits);
        std::ofstream(packageUnits / UpdateSchedule::kTimer) << UpdateSchedule::timerUnit();
        std::ofstream(packageUnits / UpdateSchedule::kService)
            << UpdateSchedule::serviceUnit("/usr/bin/numora-cli");
    }
};

} // namespace

// A program installed outside the package writes its own units, naming
// itself, and enables the timer; on then off leaves it disabled.
TEST_F(UpdateScheduleTest, WithoutThePackageTheUnitsAreWrittenNamingTheProgram) {
    // Before anything is enabled, the fake reports the timer as not enabled, and the status reads
    // Off.
    EXPECT_EQ(schedule().status().state, State::Off);
    EXPECT_EQ(schedule().turnOn().state, State::On);
    EXPECT_EQ(read(userUnits / UpdateSchedule::kTimer), UpdateSchedule::timerUnit());
    EXPECT_NE(read(userUnits / UpdateSchedule::kService)
                  .find("\nExecStart=\"/opt/numora/numora-cli\" update --notify\n"),
              std::string::npos);
    // The first pair of calls comes from the status() check above. turnOn repeats that pair as its
    // own check, reloads the daemon after writing the units, enables the timer with --now, and
    // then runs the pair a third time to report the new state.
    EXPECT_EQ(
        systemctl.calls,
        (std::vector<std::string>{
            "systemctl --user show-environment", "systemctl --user is-enabled numora-update.timer",
            "systemctl --user show-environment", "systemctl --user is-enabled numora-update.timer",
            "systemctl --user daemon-reload", "systemctl --user enable --now numora-update.timer",
            "systemctl --user show-environment",
            "systemctl --user is-enabled numora-update.timer"}));
    // Clearing the record limits the search below to the commands issued by turnOff.
    systemctl.calls.clear();
    EXPECT_EQ(schedule().turnOff().state, State::Off);
    EXPECT_NE(std::find(systemctl.calls.begin(), systemctl.calls.end(),
                        "systemctl --user disable --now numora-update.timer"),
              systemctl.calls.end());
}

TEST_F(UpdateScheduleTest, ThePackagesUnitsAreEnabledAsTheyAre) {
    installPackageUnits();
    EXPECT_EQ(schedule().turnOn().state, State::On);
    // With package units present, no user unit folder is created and no daemon-reload is issued.
    EXPECT_FALSE(std::filesystem::exists(userUnits));
    EXPECT_EQ(std::count(systemctl.calls.begin(), systemctl.calls.end(),
                         "systemctl --user daemon-reload"),
              0);
}

// A path with blanks, quotes and what systemd would expand stays one word
// that names exactly that file.
TEST_F(UpdateScheduleTest, TheProgramsPathIsOneLiteralWordOfExecStart) {
    // Each case pairs a path with the exact quoted word expected after ExecStart=. A percent sign
    // and a dollar sign are doubled, while double quotes and backslashes get a backslash in front.
    // For example, 100% becomes 100%%.
    const struct {
        const char* path;
        const char* word;
    } cases[] = {
        {"/home/a b/numora-cli", "\"/home/a b/numora-cli\""},
        {"/home/100%/numora-cli", "\"/home/100%%/numora-cli\""},
        {"/home/$HOME/numora-cli", "\"/home/$$HOME/numora-cli\""},
        {"/home/say \"hi\"\\/numora-cli", "\"/home/say \\\"hi\\\"\\\\/numora-cli\""},
    };
    // The search includes the leading newline and the trailing arguments, so the quoted word must
    // fill a whole ExecStart line of its own.
    for (const auto& c : cases)
        EXPECT_NE(UpdateSchedule::serviceUnit(c.path).find(std::string("\nExecStart=") + c.word +
                                                           " update --notify\n"),
                  std::string::npos)
            << c.path;
}

// Without a user manager nothing is written or enabled, and the reason is
// told; a refused enable is told with systemctl's own words.
TEST_F(UpdateScheduleTest, WithoutAUserManagerNothingChangesAndTheReasonIsTold) {
    // installed and manager choose whether the fake finds systemctl and a user manager, and
    // refuseEnable makes enable fail. problem is the exact text the status must carry.
    const struct {
        bool installed;
        bool manager;
        bool refuseEnable;
        const char* problem;
    } cases[] = {
        {false, false, false, "Ohne systemd für den Benutzer nicht verfügbar"},
        {true, false, false,
         "Ohne systemd für den Benutzer nicht verfügbar (Failed to connect to bus: No medium "
         "found)"},
        {true, true, true,
         "systemctl meldet: Failed to enable unit: Unit file numora-update.timer does not exist."},
    };
    for (const auto& c : cases) {
        // Reassigning the fake resets its recorded calls and its enabled flag, so each case starts
        // clean.
        systemctl = testsupport::FakeSystemctl();
        systemctl.installed = c.installed;
        systemctl.manager = c.manager;
        systemctl.refuseEnable = c.refuseEnable;
        // Removes any units left by an earlier case, so the exists check below judges this case
        // alone.
        std::filesystem::remove_all(userUnits);
        const UpdateSchedule::Status on = schedule().turnOn();
        EXPECT_EQ(on.state, State::Unavailable) << c.problem;
        // A missing systemctl gives the bare reason, and a missing manager appends systemctl's
        // error in parentheses. A refused enable is reported after "systemctl meldet:" in
        // systemctl's own words.
        EXPECT_EQ(on.problem, c.problem);
        EXPECT_FALSE(systemctl.enabled) << c.problem;
        // Only the cases without a manager promise that no unit was written. The refused-enable
        // case does not check the folder.
        if (!c.manager) {
            EXPECT_FALSE(std::filesystem::exists(userUnits)) << c.problem;
        }
        // With a manager, turning off reports Off even after a refused enable. Without one, it
        // stays Unavailable.
        EXPECT_EQ(schedule().turnOff().state, c.manager ? State::Off : State::Unavailable)
            << c.problem;
    }
}
