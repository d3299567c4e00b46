#include "numora/draws/DrawImportMessage.h"

namespace numora {

std::string DrawImportMessage::text(const DrawImport::Summary& summary) {
    std::string text = "Ziehungen gelesen: " + std::to_string(summary.read()) +
                       "\nNeu gespeichert: " + std::to_string(summary.added()) +
                       "\nBereits vorhanden: " + std::to_string(summary.alreadyStored());
    const std::vector<DrawImport::Source> refused = summary.refused();
    if (refused.empty())
        return text;
    text += "\n\nNicht eingelesen (" + std::to_string(refused.size()) + "):";
    for (const DrawImport::Source& source : refused)
        text += "\n" + source.refusal;
    return text;
}

} // namespace numora
