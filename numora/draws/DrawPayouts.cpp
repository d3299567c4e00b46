/*
 * Looks up one rank's payout and treats an unknown amount of 0 like a rank that does not exist.
 */
#include "numora/draws/DrawPayouts.h"

namespace numora {

std::optional<std::int64_t> DrawPayouts::payout(int rank) const {
    if (rank < 1 || rank > rankCount)
        return std::nullopt;
    const std::int64_t cents = ranks[static_cast<std::size_t>(rank - 1)].cents;
    if (cents <= 0)
        return std::nullopt;
    return cents;
}

} // namespace numora
