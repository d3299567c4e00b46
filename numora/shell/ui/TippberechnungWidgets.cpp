/*
 * Adapts the main window to the TippberechnungWindow interface that the calculation drives. The
 * run state is read and written as BitBtn4's caption, and status text goes to panel 1 of the
 * status bar. The change notices call back into TForm1 to redraw the slip, the parameters or the
 * draw. processEvents keeps the window responsive during the calculation's nested loop, and busy
 * holds at most one override cursor per object, which the destructor gives back.
 */
#include "numora/shell/ui/TippberechnungWidgets.h"

#include "numora/generator/ui/TForm6.h"
#include "numora/shell/ui/TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>

namespace numora {

namespace {

// A missing BitBtn4 ends the program through qFatal, so caption and setCaption never use a null
// button.
QAbstractButton* bitBtn4(const TForm1& form) {
    auto* button = form.findChild<QAbstractButton*>("BitBtn4");
    if (!button)
        qFatal("no control BitBtn4");
    return button;
}

} // namespace

TippberechnungWidgets::TippberechnungWidgets(TForm1& form) : form_(form) {}

TippberechnungWidgets::~TippberechnungWidgets() {
    // Gives back the hourglass if this object still holds it, so a run that ends by an exception
    // does not leave the wait cursor set.
    busy(false);
}

std::string TippberechnungWidgets::caption() const {
    return bitBtn4(form_)->text().toStdString();
}

void TippberechnungWidgets::setCaption(const std::string& caption) {
    bitBtn4(form_)->setText(QString::fromStdString(caption));
}

void TippberechnungWidgets::processEvents() {
    QCoreApplication::processEvents();
}

void TippberechnungWidgets::showStatus(const std::string& text) {
    form_.setStatusText(1, QString::fromStdString(text));
}

void TippberechnungWidgets::busy(bool on) {
    // Each click makes its own object; only the one that set the hourglass takes it back.
    if (on == busy_)
        return;
    busy_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TippberechnungWidgets::showTippTab() {
    // Index 0 is the first tab of PageControl1, the one with the slip.
    form_.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
}

void TippberechnungWidgets::slipChanged() {
    form_.showSlip();
}

void TippberechnungWidgets::parametersChanged() {
    form_.showParameters();
}

void TippberechnungWidgets::drawChanged() {
    form_.showDraw();
}

Zahlenwahl::Ergebnis TippberechnungWidgets::showZahlenwahl(Zahlenwahl& list) {
    return form_.form6().showModal(list);
}

} // namespace numora
