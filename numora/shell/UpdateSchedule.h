#pragma once

#include "numora/texts/Wording.h"
#include "platform/process/ProgramRunner.h"

#include <filesystem>
#include <string>

namespace numora {

// The update after each draw, by itself: a systemd user timer that runs
// `numora-cli update --notify` on the evenings of the draws and the next
// morning, turned on and off for the user through `systemctl --user`. The
// package ships the units; a program installed otherwise writes them into
// the user's unit folder, naming its own numora-cli.
class UpdateSchedule {
public:
    static constexpr const char* kTimer = "numora-update.timer";
    static constexpr const char* kService = "numora-update.service";

    struct Parts {
        quellmar::ProgramRunner& runner;
        // ~/.config/systemd/user (or $XDG_CONFIG_HOME/systemd/user).
        std::filesystem::path userUnitFolder;
        // Where the package puts its units: <prefix>/lib/systemd/user.
        std::filesystem::path packageUnitFolder;
        // The numora-cli the written service runs.
        std::filesystem::path program;
    };

    enum class State { On, Off, Unavailable };
    struct Status {
        State state = State::Unavailable;
        // Why it is unavailable or why a change failed, in the user's words.
        std::string problem;
    };

    UpdateSchedule(Parts parts, const Wording& wording);

    // The parts for the numora-cli in `executableFolder`: the user's unit
    // folder under $XDG_CONFIG_HOME (default ~/.config), the package's beside
    // the bin folder.
    static Parts partsFor(quellmar::ProgramRunner& runner,
                          const std::filesystem::path& executableFolder);

    Status status();
    Status turnOn();
    Status turnOff();

    static std::string timerUnit();
    // The service that runs `program`.
    static std::string serviceUnit(const std::filesystem::path& program);

private:
    quellmar::ProgramRunner::Result systemctl(const std::vector<std::string>& arguments);
    Status failed(const quellmar::ProgramRunner::Result& result);
    Status noManager(const quellmar::ProgramRunner::Result& result);
    static std::string said(const quellmar::ProgramRunner::Result& result);
    bool packaged() const;
    void writeUnits();

    Parts parts_;
    const Wording& wording_;
};

} // namespace numora
