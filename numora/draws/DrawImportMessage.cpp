/*
 * Builds the text shown after an import from its summary: a stop message, or the three counts
 * followed by the refused sources.
 */
#include "numora/draws/DrawImportMessage.h"

namespace numora {

std::string DrawImportMessage::text(const DrawImport::Summary& summary, const Wording& wording) {
    // A stopped run reports the sources read so far against those planned.
    if (summary.stopped)
        return Wording::arg(
            wording.translate("DrawImportMessage", "Das Einlesen wurde nach %1 von %2 Quellen "
                                                   "abgebrochen; es wurde nichts gespeichert."),
            {std::to_string(summary.sources.size()), std::to_string(summary.planned)});
    std::string text = Wording::arg(
        wording.translate("DrawImportMessage",
                          "Ziehungen gelesen: %1\nNeu gespeichert: %2\nBereits vorhanden: %3"),
        {std::to_string(summary.read()), std::to_string(summary.added()),
         std::to_string(summary.alreadyStored())});
    const std::vector<DrawImport::Source> refused = summary.refused();
    if (refused.empty())
        return text;
    // The heading counts the refused sources before listing them.
    text += "\n\n" + Wording::arg(wording.translate("DrawImportMessage", "Nicht eingelesen (%1):"),
                                  {std::to_string(refused.size())});
    // Each refusal already names its file and line, so it stands unchanged on its own line.
    for (const DrawImport::Source& source : refused)
        text += "\n" + source.refusal;
    return text;
}

} // namespace numora
