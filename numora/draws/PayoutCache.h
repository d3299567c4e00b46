#pragma once

#include "numora/draws/PayoutTable.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace numora {

// The payout store's table for a window that shows prizes after every change
// of the slip or the draw: read again only when the store's file changed
// (its time or size), not once per change.
class PayoutCache {
public:
    explicit PayoutCache(std::filesystem::path programFolder);

    const PayoutTable& table();

private:
    struct Stamp {
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp() const;

    std::filesystem::path programFolder_;
    std::optional<PayoutTable> table_;
    Stamp stamp_;
};

} // namespace numora
