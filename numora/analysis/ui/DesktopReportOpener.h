#pragma once

#include "numora/analysis/ReportOpener.h"

namespace numora {

// Opens the report with the desktop's handler for its type (xdg-open). It
// finds no program when xdg-open is missing or the desktop names no
// application for the report's type.
class DesktopReportOpener : public ReportOpener {
public:
    bool open(const std::filesystem::path& report) override;
};

} // namespace numora
