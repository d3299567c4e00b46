#pragma once

#include <string>

namespace klickrun {

// Whether the screen saver (and with it the screen locker) must stay off:
// while a script runs, and while the automat is on, since its next run
// comes unattended and its clicks must reach the page, not a lock screen.
class KeepAwake {
public:
    void setRunActive(bool active) { runActive_ = active; }
    void setAutomatOn(bool on) { automatOn_ = on; }

    bool wanted() const { return runActive_ || automatOn_; }
    // What the desktop shows as the reason.
    std::string reason() const;

private:
    bool runActive_ = false;
    bool automatOn_ = false;
};

} // namespace klickrun
