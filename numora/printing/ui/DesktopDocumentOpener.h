#pragma once

#include "numora/printing/DocumentOpener.h"

namespace numora {

// Opens the file with the desktop's handler for its type (xdg-open), from
// which the user prints it.
class DesktopDocumentOpener : public DocumentOpener {
public:
    void open(const std::filesystem::path& file) override;
};

} // namespace numora
