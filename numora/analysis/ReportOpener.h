#pragma once

#include <filesystem>

namespace numora {

// Opens a finished report with the program the desktop associates with it.
class ReportOpener {
public:
    virtual ~ReportOpener() = default;
    // False when no program to show the report was found.
    virtual bool open(const std::filesystem::path& report) = 0;
};

} // namespace numora
