#pragma once

#include "numora/draws/ArchiveUpdate.h"
#include "numora/texts/MessageTable.h"

#include <array>
#include <optional>
#include <string>

namespace numora {

// The controls an archive message sends the user to, named as the window
// shows them in its language; numora-cli names them as the German window does.
struct ArchiveMessageControls {
    std::string internetOptionen = "Internet-Optionen";
    std::string importieren = "Ziehungen aus Datei importieren...";
};

// The words of the archive update for the user, shared by the window and
// numora-cli: lines of the message table, so that they speak the language
// shown.
class ArchiveUpdateMessage {
public:
    using Controls = ArchiveMessageControls;

    // An archive that could not be had: its address and the reason, that
    // nothing of it was stored, and where to turn.
    static std::string failure(const ArchiveUpdate::Archive& archive,
                               const MessageTable& messages = MessageTable::designed(),
                               const Controls& controls = Controls());
    // Nothing came of the update because an archive could not be had: one
    // sentence for the status bar, with the reason and where to turn.
    static std::string nothingLoaded(const ArchiveUpdate::Archive& failed,
                                     const MessageTable& messages = MessageTable::designed(),
                                     const Controls& controls = Controls());
    // The current archive ends long before today.
    static std::string stale(const ArchiveUpdate::Archive& archive,
                             const MessageTable& messages = MessageTable::designed(),
                             const Controls& controls = Controls());
    // A stored draw that the archive shows otherwise.
    static std::string conflict(const ArchiveUpdate::Conflict& conflict,
                                const MessageTable& messages = MessageTable::designed());
    // "14 18 21 26 44 + 7"
    static std::string numbers(const TZiehung& draw);
    // For the status bar: "3 neue Ziehungen, neueste Sa 12.12.26"; the newest
    // stored draw's weekday from `weekdayNames` (Sunday first).
    static std::string done(std::size_t newDraws, std::optional<int> newestDay,
                            const std::array<std::string, 7>& weekdayNames,
                            const MessageTable& messages = MessageTable::designed());
};

} // namespace numora
