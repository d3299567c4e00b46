#pragma once

#include <filesystem>
#include <vector>

class QWidget;

namespace numora {

// The file dialog of "Ziehungen aus Datei importieren...": one or more of the
// operator's history files, CSV or zip, starting in the program folder.
class DrawImportDialog {
public:
    static constexpr const char* kTitle = "Ziehungen aus Datei importieren";
    static constexpr const char* kFilter = "Ziehungen (*.csv *.zip)";

    // The chosen files; none when the user cancels.
    static std::vector<std::filesystem::path> askFiles(QWidget* parent,
                                                       const std::filesystem::path& folder);
};

} // namespace numora
