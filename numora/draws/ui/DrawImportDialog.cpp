/*
 * Runs a modal open dialog, starting in `folder`, and turns each path the user selects into a
 * std::filesystem::path. The dialog lives on the stack, so it is gone once askFiles returns.
 */
#include "numora/draws/ui/DrawImportDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>

namespace numora {

std::vector<std::filesystem::path> DrawImportDialog::askFiles(QWidget* parent,
                                                              const std::filesystem::path& folder) {
    QFileDialog dialog(
        parent, QCoreApplication::translate("DrawImportDialog", "Ziehungen aus Datei importieren"),
        QString::fromStdString(folder.string()),
        QCoreApplication::translate("DrawImportDialog", "Ziehungen (*.csv *.zip)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFiles lets the user pick several files at once, and only files that already exist.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    std::vector<std::filesystem::path> files;
    // On cancel the vector is still empty, so no paths come back.
    if (dialog.exec() != QDialog::Accepted)
        return files;
    for (const QString& file : dialog.selectedFiles())
        files.emplace_back(file.toStdString());
    return files;
}

} // namespace numora
