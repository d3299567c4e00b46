#pragma once

#include "numora/draws/DrawUpdateWindow.h"

#include <iosfwd>

namespace numora {

// The draw update without a window: no proxy, no stop button, and one line
// per request on the output (the date asked for, the HTTP status, the number
// of draws stored).
class CliUpdateWindow : public DrawUpdateWindow {
public:
    explicit CliUpdateWindow(std::ostream& out) : out_(out) {}

    std::string proxyHost() const override { return ""; }
    std::string proxyPort() const override { return "80"; }
    bool stopRequested() const override { return false; }
    void setRunning(bool) override {}
    void showStatus(int, const std::string&) override {}
    void showDownloadedDraw(const std::string&, const std::string&) override {}
    void processEvents() override {}
    void requestDone(int day, int statusCode, const std::string& statusText,
                     std::size_t stored) override;

private:
    std::ostream& out_;
};

} // namespace numora
