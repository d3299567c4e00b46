#include "numora/shell/ui/ArchiveLoadProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace numora {

ArchiveLoadProgress::ArchiveLoadProgress(QWidget* parent)
    : dialog_(std::make_unique<QProgressDialog>(parent)) {
    dialog_->setObjectName("ArchiveProgress");
    dialog_->setWindowTitle(QCoreApplication::translate("ArchiveLoadProgress",
                                                        "Ziehungen vom Lotteriebetreiber laden"));
    dialog_->setCancelButtonText(QCoreApplication::translate("ArchiveLoadProgress", "Abbrechen"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setMinimumWidth(480);
}

ArchiveLoadProgress::~ArchiveLoadProgress() = default;

bool ArchiveLoadProgress::advance(std::size_t number, std::size_t total,
                                  const std::string& address) {
    dialog_->setMaximum(static_cast<int>(total));
    dialog_->setLabelText(QCoreApplication::translate("ArchiveLoadProgress", "Archiv %1 von %2\n%3")
                              .arg(number)
                              .arg(total)
                              .arg(QString::fromStdString(address)));
    dialog_->setValue(static_cast<int>(number - 1));
    // Shown at once: even a quick load says what it does.
    dialog_->show();
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

bool ArchiveLoadProgress::stopRequested() const {
    return dialog_->wasCanceled();
}

} // namespace numora
