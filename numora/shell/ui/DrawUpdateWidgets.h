#pragma once

#include "numora/draws/DrawUpdateWindow.h"

#include <QString>

class QAbstractButton;
class QWidget;

namespace numora {

class TForm1;

// The main window's controls as the internet update sees them: the proxy
// fields of "Internet-Optionen", the update buttons, the stop button, the draw
// labels and the status bar.
class DrawUpdateWidgets : public DrawUpdateWindow {
public:
    explicit DrawUpdateWidgets(TForm1& form);

    std::string proxyHost() const override;
    std::string proxyPort() const override;
    bool stopRequested() const override;
    void setRunning(bool running) override;
    void showCandidate(int day) override;
    void showStatus(int panel, const std::string& text) override;
    void showDownloadedDraw(const std::string& drawLine, const std::string& crossSum) override;
    void processEvents() override;

private:
    template <class Widget> Widget* control(const char* name) const;
    QString text(const char* edit) const;

    TForm1& form_;
};

} // namespace numora
