#pragma once

#include "numora/draws/ArchiveUpdate.h"

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace numora {

class MessageTable;

// The progress of the load from the operator's archives in a window-modal
// dialog: "Archiv n von m" and its address, the bar moving with the bytes of
// the archive under way, and "Abbrechen", which stops the load during a
// download too; what was read completely before stays. Its texts are lines
// of the message table.
class ArchiveLoadProgress : public ArchiveUpdate::Progress {
public:
    ArchiveLoadProgress(QWidget* parent, const MessageTable& messages);
    ~ArchiveLoadProgress() override;

    bool advance(std::size_t number, std::size_t total, const std::string& address) override;
    bool stopRequested() const override;
    // With the archive's size the bar shows the share received; without it
    // the bar is busy and the label counts the kilobytes.
    void received(std::uint64_t bytes, std::uint64_t size) override;
    QProgressDialog& dialog() { return *dialog_; }

private:
    const MessageTable& messages_;
    std::unique_ptr<QProgressDialog> dialog_;
    // "Archiv n von m" and the address, above the kilobytes.
    QString archiveText_;
};

} // namespace numora
