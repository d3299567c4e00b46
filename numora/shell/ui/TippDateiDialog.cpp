/*
 * Builds one QFileDialog per question, for saving or opening a tip file, and hands it to a shared
 * helper that sets the default suffix and the name filter taken from TippDatei::kFilter before
 * running it modally. The answer is the first selected path, or nothing when the dialog is not
 * accepted or selects no file.
 */
#include "numora/shell/ui/TippDateiDialog.h"

#include "numora/slip/TippDatei.h"

#include <QFileDialog>
#include <QStringList>

namespace numora {

namespace {

// "Tippdatei|*.qlt" in the form the Qt dialog reads.
QString qtFilter() {
    // QStringList::value gives an empty string for a missing part, so a filter without '|' still
    // yields a filter such as "Tippdatei ()" instead of failing.
    const QStringList parts = QString::fromUtf8(TippDatei::kFilter).split('|');
    return QString("%1 (%2)").arg(parts.value(0), parts.value(1));
}

std::optional<std::filesystem::path> ask(QFileDialog& dialog) {
    dialog.setDefaultSuffix(TippDatei::kDefaultExtension);
    dialog.setNameFilter(qtFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

} // namespace

std::optional<std::filesystem::path> TippDateiDialog::askSave(QWidget* parent,
                                                              const std::filesystem::path& folder,
                                                              const std::string& proposedName) {
    QFileDialog dialog(parent, QString(), QString::fromStdString(folder.string()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The proposed name is given as a full path inside `folder`, so the dialog opens there with
    // the name filled in.
    dialog.selectFile(QString::fromStdString((folder / proposedName).string()));
    return ask(dialog);
}

std::optional<std::filesystem::path> TippDateiDialog::askOpen(QWidget* parent,
                                                              const std::filesystem::path& folder) {
    QFileDialog dialog(parent, QString(), QString::fromStdString(folder.string()));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog);
}

} // namespace numora
