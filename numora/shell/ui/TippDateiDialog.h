#pragma once

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace numora {

// The file dialogs of "Speichern des Tipps" and "Tipp laden aus Datei": they
// open in the program folder, show only tip files and add the extension
// "qlt" to a name typed without one. Each dialog lives for one question, so
// no other function's folder or filter is left behind in it.
class TippDateiDialog {
public:
    // The file to save to, starting with `proposedName`; nothing when the
    // user cancels.
    static std::optional<std::filesystem::path>
    askSave(QWidget* parent, const std::filesystem::path& folder, const std::string& proposedName);
    // An existing file to load; nothing when the user cancels.
    static std::optional<std::filesystem::path> askOpen(QWidget* parent,
                                                        const std::filesystem::path& folder);
};

} // namespace numora
