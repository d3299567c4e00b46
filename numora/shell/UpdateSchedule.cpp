/*
 * Turns a systemd user timer on and off by running `systemctl --user` through the given
 * ProgramRunner. status first checks that a user manager answers, then reads is-enabled. turnOn
 * writes and reloads its own units only when the package folder lacks either unit, then enables
 * the timer. turnOff acts only on a timer that is on. A failing systemctl gives an Unavailable
 * Status carrying its first line of output; a failing file write throws IoError.
 */
#include "numora/shell/UpdateSchedule.h"

#include "common/AtomicFile.h"
#include "common/IoError.h"

#include <cstdlib>

namespace numora {

namespace {

// Twice a draw: in the evening, once the operator has published the draw,
// and the next morning for an archive republished late. The random delay
// keeps the users from asking the operator all in the same second.
constexpr const char* kTimerText = "[Unit]\n"
                                   "Description=Numora: update after each Loto draw\n"
                                   "\n"
                                   "[Timer]\n"
                                   "OnCalendar=Mon,Wed,Sat *-*-* 22:30:00 Europe/Paris\n"
                                   "OnCalendar=Tue,Thu,Sun *-*-* 09:00:00 Europe/Paris\n"
                                   "Persistent=true\n"
                                   "RandomizedDelaySec=5min\n"
                                   "\n"
                                   "[Install]\n"
                                   "WantedBy=timers.target\n";

// A path as one word of ExecStart: quoted, with what systemd would read as a
// specifier, a variable or an escape written literally.
std::string execWord(const std::string& path) {
    // For example, /opt/a%b/numora-cli becomes "/opt/a%%b/numora-cli", quotes included.
    std::string word = "\"";
    for (char c : path) {
        if (c == '%')
            word += "%%";
        else if (c == '$')
            word += "$$";
        else if (c == '"' || c == '\\')
            word += std::string("\\") + c;
        else
            word += c;
    }
    return word + "\"";
}

// With no newline, npos takes the whole text.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

UpdateSchedule::UpdateSchedule(Parts parts, const Wording& wording)
    : parts_(std::move(parts)), wording_(wording) {}

UpdateSchedule::Parts UpdateSchedule::partsFor(quellmar::ProgramRunner& runner,
                                               const std::filesystem::path& executableFolder) {
    // $XDG_CONFIG_HOME is used when set and non-empty, else $HOME/.config, else a .config relative
    // to the working directory.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = config && *config ? std::filesystem::path(config)
                                       : home && *home   ? std::filesystem::path(home) / ".config"
                                                         : std::filesystem::path(".config");
    // /usr/bin as the executable folder gives /usr/lib/systemd/user as the package folder and
    // /usr/bin/numora-cli as the program.
    return {runner, base / "systemd" / "user",
            executableFolder.parent_path() / "lib" / "systemd" / "user",
            executableFolder / "numora-cli"};
}

std::string UpdateSchedule::timerUnit() {
    return kTimerText;
}

// Unattended: no terminal to ask on, and its output goes to the journal.
std::string UpdateSchedule::serviceUnit(const std::filesystem::path& program) {
    return "[Unit]\n"
           "Description=Numora: fetch the new Loto draws and tell what the saved tips won\n"
           "\n"
           "[Service]\n"
           "Type=oneshot\n"
           "ExecStart=" +
           execWord(program.string()) +
           " update --notify\n"
           "StandardInput=null\n"
           "StandardOutput=journal\n"
           "StandardError=journal\n";
}

quellmar::ProgramRunner::Result
UpdateSchedule::systemctl(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"--user"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return parts_.runner.run("systemctl", all);
}

UpdateSchedule::Status UpdateSchedule::failed(const quellmar::ProgramRunner::Result& result) {
    return {
        State::Unavailable,
        Wording::arg(wording_.translate("UpdateSchedule", "systemctl meldet: %1"), {said(result)})};
}

// What systemctl said is added only when it ran; a systemctl that could not be started gives the
// bare text.
UpdateSchedule::Status UpdateSchedule::noManager(const quellmar::ProgramRunner::Result& result) {
    std::string text =
        wording_.translate("UpdateSchedule", "Ohne systemd für den Benutzer nicht verfügbar");
    if (result.ran)
        text += " (" + said(result) + ")";
    return {State::Unavailable, text};
}

// Error output is preferred, with standard output used when it is empty.
std::string UpdateSchedule::said(const quellmar::ProgramRunner::Result& result) {
    return firstLine(result.errors.empty() ? result.output : result.errors);
}

// A user manager answers at all, then whether the timer is enabled; a timer
// not installed yet is off.
UpdateSchedule::Status UpdateSchedule::status() {
    if (const auto manager = systemctl({"show-environment"}); !manager.ran || manager.exitCode != 0)
        return noManager(manager);
    const quellmar::ProgramRunner::Result result = systemctl({"is-enabled", kTimer});
    // Only the exact word "enabled" counts as On. disabled, static, a unit not installed or a
    // failing call all read Off; the exit code is not looked at.
    return {firstLine(result.output) == "enabled" ? State::On : State::Off, {}};
}

// Both units must be regular files there; with only one, turnOn writes its own pair.
bool UpdateSchedule::packaged() const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(parts_.packageUnitFolder / kTimer, ignored) &&
           std::filesystem::is_regular_file(parts_.packageUnitFolder / kService, ignored);
}

void UpdateSchedule::writeUnits() {
    std::error_code error;
    // The folder may not exist for a new user, so it is created first; a failure is thrown with
    // the system's message.
    std::filesystem::create_directories(parts_.userUnitFolder, error);
    if (error)
        throw quellmar::IoError(parts_.userUnitFolder, error.message());
    quellmar::AtomicFile::write(parts_.userUnitFolder / kService, serviceUnit(parts_.program));
    quellmar::AtomicFile::write(parts_.userUnitFolder / kTimer, timerUnit());
}

UpdateSchedule::Status UpdateSchedule::turnOn() {
    // Before anything is written: without a user manager nothing is changed.
    if (const Status before = status(); before.state == State::Unavailable)
        return before;
    // Units that were just written need daemon-reload before enable can find them.
    if (!packaged()) {
        writeUnits();
        if (const auto reload = systemctl({"daemon-reload"}); !reload.ran || reload.exitCode != 0)
            return failed(reload);
    }
    // `--now` starts the timer as well as enabling it.
    if (const auto enable = systemctl({"enable", "--now", kTimer});
        !enable.ran || enable.exitCode != 0)
        return failed(enable);
    return status();
}

UpdateSchedule::Status UpdateSchedule::turnOff() {
    // Off and Unavailable come back unchanged. Disabling leaves any written unit files in place.
    if (const Status before = status(); before.state != State::On)
        return before;
    if (const auto disable = systemctl({"disable", "--now", kTimer});
        !disable.ran || disable.exitCode != 0)
        return failed(disable);
    return status();
}

} // namespace numora
