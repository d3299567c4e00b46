#include "numora/analysis/BacktestReport.h"

#include "common/TextFile.h"

namespace numora {

std::filesystem::path BacktestReport::save(const std::filesystem::path& programmordner,
                                           const std::vector<std::string>& lines) {
    const std::filesystem::path report = programmordner / kFileName;
    quellmar::TextFile::writeLines(report, lines);
    return report;
}

} // namespace numora
