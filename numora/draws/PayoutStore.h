#pragma once

#include "numora/draws/DrawPayouts.h"
#include "numora/draws/PayoutTable.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace numora {

// The operator's payouts per draw day, beside the draw file, whose fixed
// 32-byte records have no room for them. An SQLite database of one table:
// each store is one transaction, so a crash leaves the old content or the
// new, and a second writer waits for the first (as with the draw file)
// instead of overwriting it. Readers open it read-only and never create it.
class PayoutStore {
public:
    static constexpr const char* kFileName = "Gewinnquoten.db";

    struct StoreResult {
        std::size_t stored = 0;
        // A damaged store is moved to this name, kept for inspection, and a
        // new one is started.
        std::optional<std::filesystem::path> setAside;
    };

    explicit PayoutStore(const std::filesystem::path& programFolder);
    const std::filesystem::path& path() const { return path_; }

    // Stores `payouts`, each replacing what the store held for its day.
    // Throws quellmar::IoError naming the store when it cannot be written.
    StoreResult store(const std::vector<DrawPayouts>& payouts) const;
    // Everything stored. A missing store is an empty table; a damaged store
    // or record is left out and named in the table's problems.
    PayoutTable load() const;

private:
    std::filesystem::path path_;
};

} // namespace numora
