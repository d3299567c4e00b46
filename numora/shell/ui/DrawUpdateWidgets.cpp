/*
 * Adapts the main form's controls to the internet update's window interface. Each call looks its
 * control up by object name in the form, and a missing control stops the program with qFatal. A
 * stop is read from the stop button's visibility: setRunning(true) shows it, and any hiding of it,
 * including setRunning(false), counts as a stop request.
 */
#include "numora/shell/ui/DrawUpdateWidgets.h"

#include "numora/draws/ui/DayCountDate.h"
#include "numora/shell/ui/TForm1.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace numora {

DrawUpdateWidgets::DrawUpdateWidgets(TForm1& form) : form_(form) {}

// No pointers are cached, so each use pays for a search through the form's children.
template <class Widget> Widget* DrawUpdateWidgets::control(const char* name) const {
    auto* found = form_.findChild<Widget*>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString DrawUpdateWidgets::text(const char* edit) const {
    return control<QLineEdit>(edit)->text();
}

std::string DrawUpdateWidgets::proxyHost() const {
    return text("ProxyHostEdit").toStdString();
}

std::string DrawUpdateWidgets::proxyPort() const {
    return text("ProxyPortEdit").toStdString();
}

bool DrawUpdateWidgets::stopRequested() const {
    // Hidden means a stop was asked for, or no run is active.
    return control<QAbstractButton>("SpeedButton8")->isHidden();
}

void DrawUpdateWidgets::setRunning(bool running) {
    // These controls are disabled while running, so no second update can be started from them.
    control<QAbstractButton>("BitBtn1")->setEnabled(!running);
    control<QAbstractButton>("SpeedButton10")->setEnabled(!running);
    // Ctrl+A during a run would start a second run inside the first.
    control<QAction>("ZiehungsdatenLaden")->setEnabled(!running);
    control<QAction>("ZiehungenImportieren")->setEnabled(!running);
    control<QAbstractButton>("SpeedButton8")->setVisible(running);
}

// Only shown: the session's end date stays the current draw's until the run
// has chosen the newest draw.
void DrawUpdateWidgets::showCandidate(int day) {
    auto* picker = control<QDateEdit>("DateTimePicker1");
    // Blocks dateChanged so that handlers of the picker do not treat the candidate as a chosen
    // date.
    const QSignalBlocker blocker(picker);
    picker->setDate(DayCountDate::toQDate(day));
}

void DrawUpdateWidgets::showStatus(int panel, const std::string& text) {
    form_.setStatusText(panel, QString::fromStdString(text));
}

void DrawUpdateWidgets::showDownloadedDraw(const std::string& drawLine,
                                           const std::string& crossSum) {
    const QString line = QString::fromStdString(drawLine);
    control<QLabel>("Label29")->setText(line);
    // Both labels show the same draw line.
    control<QLabel>("Label35")->setText(line);
    control<QLabel>("Label13")->setText(QString::fromStdString(crossSum));
}

void DrawUpdateWidgets::processEvents() {
    QCoreApplication::processEvents();
}

} // namespace numora
