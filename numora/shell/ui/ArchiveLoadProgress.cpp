/*
 * Shows the progress of loading the archives in a window-modal progress dialog that the archive
 * update drives through advance, received and stopRequested. advance is called once per archive:
 * it stores the archive's text and resets the bar. The received calls that follow append the
 * kilobytes to that stored text, so advance must come first. Cancelling is read straight from the
 * dialog's canceled flag, which Qt sets when its cancel button is clicked.
 */
#include "numora/shell/ui/ArchiveLoadProgress.h"

#include "numora/texts/MessageTable.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

namespace numora {

namespace {

// Message table lines.
constexpr int kTitleLine = 72;
constexpr int kCancelLine = 73;
constexpr int kArchiveLine = 74;
constexpr int kShareLine = 75;
constexpr int kBytesLine = 76;

// The bar counts per mille, so that no archive's size overflows its range.
constexpr int kBarSteps = 1000;
constexpr std::uint64_t kBytesPerKilobyte = 1024;

QString line(const MessageTable& messages, int n) {
    return QString::fromStdString(messages.Meldung(n));
}

} // namespace

ArchiveLoadProgress::ArchiveLoadProgress(QWidget* parent, const MessageTable& messages)
    : messages_(messages), dialog_(std::make_unique<QProgressDialog>(parent)) {
    dialog_->setObjectName("ArchiveProgress");
    dialog_->setWindowTitle(line(messages_, kTitleLine));
    dialog_->setCancelButtonText(line(messages_, kCancelLine));
    dialog_->setWindowModality(Qt::WindowModal);
    // Without this, a bar that reaches its maximum would hide the dialog between archives.
    dialog_->setAutoClose(false);
    // Without this, a full bar would be reset and clear the canceled flag that stopRequested
    // reads.
    dialog_->setAutoReset(false);
    // Shows the dialog without Qt's usual delay.
    dialog_->setMinimumDuration(0);
    dialog_->setMinimumWidth(480);
}

ArchiveLoadProgress::~ArchiveLoadProgress() = default;

bool ArchiveLoadProgress::advance(std::size_t number, std::size_t total,
                                  const std::string& address) {
    archiveText_ = line(messages_, kArchiveLine).arg(number).arg(total) + "\n" +
                   QString::fromStdString(address);
    dialog_->setLabelText(archiveText_);
    dialog_->setRange(0, kBarSteps);
    dialog_->setValue(0);
    // Shown at once: even a quick load says what it does.
    dialog_->show();
    // Lets the dialog paint and lets a pending click on cancel register before the answer is read.
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

bool ArchiveLoadProgress::stopRequested() const {
    return dialog_->wasCanceled();
}

void ArchiveLoadProgress::received(std::uint64_t bytes, std::uint64_t size) {
    const auto kilobytes = [](std::uint64_t count) {
        // Integer division truncates, so 1500 bytes show as 1.
        return QString::number(count / kBytesPerKilobyte);
    };
    if (size > 0) {
        dialog_->setRange(0, kBarSteps);
        // For example, 300 of 1200 bytes gives 300 * 1000 / 1200 = 250. The min keeps a count
        // above the announced size at the full 1000.
        dialog_->setValue(static_cast<int>(std::min(bytes, size) * kBarSteps / size));
        dialog_->setLabelText(archiveText_ + "\n" +
                              line(messages_, kShareLine).arg(kilobytes(bytes), kilobytes(size)));
    } else {
        // A range of 0 to 0 puts the bar into Qt's busy mode, since the share is unknown.
        dialog_->setRange(0, 0);
        dialog_->setLabelText(archiveText_ + "\n" +
                              line(messages_, kBytesLine).arg(kilobytes(bytes)));
    }
}

} // namespace numora
