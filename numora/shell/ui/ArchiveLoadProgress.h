#pragma once

#include "numora/draws/ArchiveUpdate.h"

#include <memory>

class QProgressDialog;
class QWidget;

namespace numora {

// The progress of the load from the operator's archives in a window-modal
// dialog: "Archiv n von m" and its address, and "Abbrechen", which stops the
// load during a download too; what was read completely before stays.
class ArchiveLoadProgress : public ArchiveUpdate::Progress {
public:
    explicit ArchiveLoadProgress(QWidget* parent);
    ~ArchiveLoadProgress() override;

    bool advance(std::size_t number, std::size_t total, const std::string& address) override;
    bool stopRequested() const override;
    QProgressDialog& dialog() { return *dialog_; }

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace numora
