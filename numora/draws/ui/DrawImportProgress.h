#pragma once

#include "numora/draws/DrawImport.h"

#include <memory>

class QProgressDialog;
class QWidget;

namespace numora {

// The progress of an import in a window-modal progress dialog with
// "Abbrechen": it shows the source just read and how many of all, lets the
// window repaint, and stops the import when the user cancels.
class DrawImportProgress : public DrawImport::Progress {
public:
    explicit DrawImportProgress(QWidget* parent);
    ~DrawImportProgress() override;

    bool advance(std::size_t done, std::size_t total, const std::string& source) override;
    QProgressDialog& dialog() { return *dialog_; }

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace numora
