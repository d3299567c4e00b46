#pragma once

#include "numora/analysis/ReportOpener.h"

namespace numora {

// Opens the report with the desktop's handler for its type (xdg-open).
class DesktopReportOpener : public ReportOpener {
public:
    void open(const std::filesystem::path& report) override;
};

} // namespace numora
