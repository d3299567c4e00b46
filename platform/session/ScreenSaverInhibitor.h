#pragma once

#include <QString>
#include <cstdint>

namespace quellmar {

// Keeps the desktop's screen saver from starting while the program works
// unattended, through the freedesktop ScreenSaver service on the session bus.
// Without a session bus or without the service nothing happens.
class ScreenSaverInhibitor {
public:
    explicit ScreenSaverInhibitor(QString applicationName);
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    // Inhibits while `on`; repeated calls with the same state do nothing.
    void setInhibited(bool on, const QString& reason = {});
    bool inhibited() const { return cookie_ != 0; }

private:
    QString applicationName_;
    std::uint32_t cookie_ = 0;
};

} // namespace quellmar
