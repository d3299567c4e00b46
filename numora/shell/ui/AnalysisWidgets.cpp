/*
 * Carries out the AnalysisWindow calls on the main window. Questions and errors use Qt's standard
 * dialogs parented to the form. Status, grid, parameter and draw updates are forwarded to TForm1.
 * busy keeps a count, so nested runs stack wait cursors and the destructor can pop any that
 * remain.
 */
#include "numora/shell/ui/AnalysisWidgets.h"

#include "numora/shell/ui/TForm1.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTabWidget>

namespace numora {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

AnalysisWidgets::AnalysisWidgets(TForm1& form) : form_(form) {}

AnalysisWidgets::~AnalysisWidgets() {
    // The hourglass of a run that an error ended comes back here.
    while (busy_ > 0)
        busy(false);
}

bool AnalysisWidgets::askYesNo(const std::string& question, const std::string& caption) {
    return QMessageBox::question(&form_, text(caption), text(question),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> AnalysisWidgets::askText(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& preset) {
    bool ok = false;
    const QString answer = QInputDialog::getText(&form_, text(caption), text(prompt),
                                                 QLineEdit::Normal, text(preset), &ok);
    // Cancel gives nothing; a confirmed empty entry gives an empty string.
    if (!ok)
        return std::nullopt;
    return answer.toStdString();
}

void AnalysisWidgets::showError(const std::string& message) {
    QMessageBox::critical(&form_, TForm1::kApplicationTitle, text(message));
}

void AnalysisWidgets::showStatus(int panel, const std::string& status) {
    form_.setStatusText(panel, text(status));
}

// Lets the window repaint and take input during a long run, so other handlers may run inside this
// call.
void AnalysisWidgets::processEvents() {
    QCoreApplication::processEvents();
}

// Each on pushes one override cursor and each off pops one. An off without a matching on is
// ignored, so the count never drops below zero.
void AnalysisWidgets::busy(bool on) {
    if (on) {
        ++busy_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busy_ > 0) {
        --busy_;
        QApplication::restoreOverrideCursor();
    }
}

void AnalysisWidgets::showTippTab() {
    // Looks the tab widget up by its object name.
    form_.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
}

void AnalysisWidgets::showDrawLines(const std::string& label29, const std::string& label13) {
    form_.showDrawLines(text(label29), text(label13));
}

void AnalysisWidgets::slipChanged() {
    form_.showSlip();
}

void AnalysisWidgets::parametersChanged() {
    form_.showParameters();
}

void AnalysisWidgets::drawChanged() {
    form_.showDraw();
}

} // namespace numora
