#include "numora/draws/ArchiveUpdateMessage.h"

#include "numora/draws/DayCount.h"

namespace numora {

std::string ArchiveUpdateMessage::failure(const ArchiveUpdate::Archive& archive, const Wording& w) {
    return Wording::arg(
        w.translate("ArchiveUpdateMessage",
                    "Das Archiv %1 konnte nicht gelesen werden: %2\nEs wurde nichts davon "
                    "gespeichert. Prüfen Sie die Archiv-Adressen auf \"Internet-Optionen\" oder "
                    "lesen Sie die Ziehungen mit \"Ziehungen aus Datei importieren...\" ein."),
        {archive.address, archive.problem});
}

std::string ArchiveUpdateMessage::stale(const ArchiveUpdate::Archive& archive, const Wording& w) {
    return Wording::arg(
        w.translate("ArchiveUpdateMessage",
                    "Die neueste Ziehung im Archiv %1 ist vom %2, mehr als %3 Tage vor heute. "
                    "Der Lotteriebetreiber hat das Archiv vielleicht verlegt: prüfen Sie die "
                    "Archiv-Adressen auf \"Internet-Optionen\"."),
        {archive.address, DayCount::format(archive.newestDay.value_or(0)),
         std::to_string(ArchiveUpdate::kStaleDays)});
}

std::string ArchiveUpdateMessage::numbers(const TZiehung& draw) {
    std::string text;
    for (std::uint8_t number : draw.Zahlen)
        text += std::to_string(number) + " ";
    return text + "+ " + std::to_string(draw.Chance);
}

std::string ArchiveUpdateMessage::conflict(const ArchiveUpdate::Conflict& conflict,
                                           const Wording& w) {
    return Wording::arg(w.translate("ArchiveUpdateMessage",
                                    "Die Ziehung vom %1 steht im Archiv anders: gespeichert %2, "
                                    "im Archiv %3. Die gespeicherte Ziehung bleibt."),
                        {DayCount::format(conflict.stored.day()), numbers(conflict.stored),
                         numbers(conflict.archived)});
}

std::string ArchiveUpdateMessage::done(std::size_t newDraws, std::optional<int> newestDay,
                                       const std::array<std::string, 7>& weekdayNames,
                                       const Wording& w) {
    std::string text = newDraws == 1
                           ? w.translate("ArchiveUpdateMessage", "1 neue Ziehung")
                           : Wording::arg(w.translate("ArchiveUpdateMessage", "%1 neue Ziehungen"),
                                          {std::to_string(newDraws)});
    if (newestDay)
        text += Wording::arg(w.translate("ArchiveUpdateMessage", ", neueste %1 %2"),
                             {weekdayNames[static_cast<std::size_t>(DayCount::weekday(*newestDay))],
                              DayCount::formatShort(*newestDay)});
    return text;
}

} // namespace numora
