#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace numora {

// The report of the back-tests, "Test.rtf" in the program folder. Despite its
// name it holds plain text: tab-separated lines in Windows-1252 with CR LF.
class BacktestReport {
public:
    static constexpr const char* kFileName = "Test.rtf";

    // Replaces the report as a whole through a temporary file, so a run that
    // breaks off while writing leaves the earlier report complete; returns
    // its path. Throws IoError when it cannot be written.
    static std::filesystem::path save(const std::filesystem::path& programmordner,
                                      const std::vector<std::string>& lines);
};

} // namespace numora
