#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace numora {

class AnalysisWindow;
class ReportOpener;

// The report of the back-tests, "Test.rtf" in the program folder: a rich
// text document, one paragraph per line, so the viewer the desktop opens for
// it shows the lines, their tabs and the "€" as written.
class BacktestReport {
public:
    static constexpr const char* kFileName = "Test.rtf";

    // Replaces the report as a whole through a temporary file, so a run that
    // breaks off while writing leaves the earlier report complete; returns
    // its path. Throws IoError when it cannot be written.
    static std::filesystem::path save(const std::filesystem::path& programmordner,
                                      const std::vector<std::string>& lines);
    // Saves the report and opens it; where no program shows it, the window
    // says where it was saved.
    static void saveAndOpen(const std::filesystem::path& programmordner,
                            const std::vector<std::string>& lines, ReportOpener& opener,
                            AnalysisWindow& window);
    // The document for `lines` (UTF-8): plain ASCII, characters of
    // Windows-1252 as \'hh, any other as \uN?.
    static std::string rtf(const std::vector<std::string>& lines);
};

} // namespace numora
