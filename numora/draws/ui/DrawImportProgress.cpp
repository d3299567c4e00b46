/*
 * Adapts DrawImport's progress callback to a QProgressDialog held in a unique_ptr. The constructor
 * sets the dialog up once. Each call to advance updates the range, label and value, runs pending
 * events, and returns false once the user has cancelled.
 */
#include "numora/draws/ui/DrawImportProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace numora {

DrawImportProgress::DrawImportProgress(QWidget* parent)
    : dialog_(std::make_unique<QProgressDialog>(parent)) {
    dialog_->setObjectName("ImportProgress");
    dialog_->setWindowTitle(
        QCoreApplication::translate("DrawImportProgress", "Ziehungen importieren"));
    dialog_->setCancelButtonText(QCoreApplication::translate("DrawImportProgress", "Abbrechen"));
    dialog_->setWindowModality(Qt::WindowModal);
    // With auto close and auto reset off, the dialog is neither hidden nor reset when done reaches
    // total.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // The dialog appears only when the work is expected to take longer than 500 ms.
    dialog_->setMinimumDuration(500);
}

DrawImportProgress::~DrawImportProgress() = default;

bool DrawImportProgress::advance(std::size_t done, std::size_t total, const std::string& source) {
    // The maximum is set on every call, so a total that changes between calls is followed.
    dialog_->setMaximum(static_cast<int>(total));
    dialog_->setLabelText(QCoreApplication::translate("DrawImportProgress", "%1 von %2: %3")
                              .arg(done)
                              .arg(total)
                              .arg(QString::fromStdString(source)));
    dialog_->setValue(static_cast<int>(done));
    // Without processing events here, the Abbrechen click would never be delivered while the
    // import holds the thread, and wasCanceled would stay false.
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

} // namespace numora
