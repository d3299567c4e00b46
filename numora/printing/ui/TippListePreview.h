#pragma once

#include <string>
#include <vector>

class QPrintPreviewDialog;
class QWidget;

namespace numora {

// "Drucken mit Vorschau...": the tip list in Qt's print preview, titled with
// the list's header line, from which the user prints it or cancels.
class TippListePreview {
public:
    // Opens the preview window-modal over `parent` and returns at once; the
    // dialog deletes itself and its printer when it closes. The printer is
    // made only here, so nothing asks the print system for printers before
    // the user wants to print.
    static QPrintPreviewDialog* open(QWidget* parent, const std::vector<std::string>& lines);
};

} // namespace numora
