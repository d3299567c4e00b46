#pragma once

#include "numora/draws/DrawFile.h"
#include "numora/draws/DrawImport.h"
#include "numora/draws/OperatorHistoryImport.h"

#include <filesystem>

namespace testsupport {

// Merges all of the operator's history files (QUELLMAR_FDJ_DIR, 2,797 draws
// from 06.10.2008 to 19.08.2026) into `drawFile`.
inline void importOperatorHistory(const numora::DrawFile& drawFile) {
    for (const auto& entry : std::filesystem::directory_iterator(QUELLMAR_FDJ_DIR))
        if (entry.path().extension() == ".csv")
            numora::OperatorHistoryImport::merge(
                drawFile, numora::OperatorHistoryImport::parseFile(entry.path()));
}

// The same through the import of the window, which also stores the payouts.
inline void importOperatorHistoryWithPayouts(const numora::DrawFile& drawFile) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(QUELLMAR_FDJ_DIR))
        if (entry.path().extension() == ".csv")
            files.push_back(entry.path());
    numora::DrawImport::run(drawFile, files);
}

} // namespace testsupport
