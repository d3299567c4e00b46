/*
 * Shows the engine's dialogs with Qt: modal message, error and input boxes over the given parent,
 * and the MELDUNG window through TMsgBox. Each call turns std::string into QString and back.
 */
#include "klickrun/app/QtDialogs.h"

#include "klickrun/app/TMsgBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace klickrun {

QtDialogs::QtDialogs(QWidget& parent, TMsgBox& messageWindow)
    : parent_(parent), messageWindow_(messageWindow) {}

void QtDialogs::messageBox(const std::string& text) {
    // The box title is the application name, which is set at startup.
    QMessageBox::information(&parent_, QApplication::applicationName(), QString::fromStdString(text));
}

std::optional<std::string> QtDialogs::inputBox(const std::string& caption, const std::string& prompt,
                                               const std::string& defaultText) {
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(&parent_, QString::fromStdString(caption), QString::fromStdString(prompt),
                              QLineEdit::Normal, QString::fromStdString(defaultText), &accepted);
    // Cancel gives nothing, while accepted empty text gives "", so the engine can tell the two
    // apart.
    if (!accepted)
        return std::nullopt;
    return answer.toStdString();
}

void QtDialogs::messageWindow(const std::string& text) {
    // Passed on to TMsgBox::zeigen; no box is opened here.
    messageWindow_.zeigen(QString::fromStdString(text));
}

void QtDialogs::errorBox(const std::string& text) {
    QMessageBox::critical(&parent_, QApplication::applicationName(), QString::fromStdString(text));
}

} // namespace klickrun
