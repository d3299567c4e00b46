#pragma once

#include "numora/draws/ArchiveUpdate.h"
#include "numora/texts/Wording.h"

#include <array>
#include <optional>
#include <string>

namespace numora {

// The words of the archive update for the user, shared by the window and
// numora-cli.
class ArchiveUpdateMessage {
public:
    // An archive that could not be had: its address and the reason, that
    // nothing of it was stored, and where to turn.
    static std::string failure(const ArchiveUpdate::Archive& archive,
                               const Wording& wording = Wording());
    // The current archive ends long before today.
    static std::string stale(const ArchiveUpdate::Archive& archive,
                             const Wording& wording = Wording());
    // A stored draw that the archive shows otherwise.
    static std::string conflict(const ArchiveUpdate::Conflict& conflict,
                                const Wording& wording = Wording());
    // "14 18 21 26 44 + 7"
    static std::string numbers(const TZiehung& draw);
    // For the status bar: "3 neue Ziehungen, neueste Sa 12.12.26"; the newest
    // stored draw's weekday from `weekdayNames` (Sunday first).
    static std::string done(std::size_t newDraws, std::optional<int> newestDay,
                            const std::array<std::string, 7>& weekdayNames,
                            const Wording& wording = Wording());
};

} // namespace numora
