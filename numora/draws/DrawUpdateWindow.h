#pragma once

#include <cstddef>
#include <string>

namespace numora {

// What the internet update needs from the main window: the proxy fields as
// they stand before each request, the stop button, a place to show progress,
// and a way to let the window handle its pending events.
class DrawUpdateWindow {
public:
    virtual ~DrawUpdateWindow() = default;

    virtual std::string proxyHost() const = 0;
    virtual std::string proxyPort() const = 0;
    // The stop button was pressed (it is hidden again).
    virtual bool stopRequested() const = 0;

    // Running: the update buttons disabled and the stop button shown; not
    // running: the other way round. Called however the run ends.
    virtual void setRunning(bool running) = 0;
    // The date asked for next, shown in DateTimePicker1 so that the user sees
    // how far the run has come.
    virtual void showCandidate(int /*day*/) {}
    virtual void showStatus(int panel, const std::string& text) = 0;
    // The draw being appended, in Label29 and Label35, and its cross sum in Label13.
    virtual void showDownloadedDraw(const std::string& drawLine, const std::string& crossSum) = 0;
    virtual void processEvents() = 0;
    // One request is answered (status 0: no answer) and `stored` draws of it are in the file.
    virtual void requestDone(int /*day*/, int /*statusCode*/, const std::string& /*statusText*/,
                             std::size_t /*stored*/) {}
};

} // namespace numora
