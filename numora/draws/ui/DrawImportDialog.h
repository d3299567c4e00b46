#pragma once

#include <filesystem>
#include <vector>

class QWidget;

namespace numora {

// The file dialog of "Ziehungen aus Datei importieren...": one or more of the
// operator's history files, CSV or zip, starting in the program folder. Its
// title and filter follow the chosen language.
class DrawImportDialog {
public:
    // The chosen files; none when the user cancels.
    static std::vector<std::filesystem::path> askFiles(QWidget* parent,
                                                       const std::filesystem::path& folder);
};

} // namespace numora
