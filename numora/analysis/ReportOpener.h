#pragma once

#include <filesystem>

namespace numora {

// Opens a finished report with the program the desktop associates with it.
// Nothing comes back: the handler reports its own failures.
class ReportOpener {
public:
    virtual ~ReportOpener() = default;
    virtual void open(const std::filesystem::path& report) = 0;
};

} // namespace numora
