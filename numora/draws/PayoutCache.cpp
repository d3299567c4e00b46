/*
 * Keeps the PayoutStore's loaded table and reloads it only when the store file's write time or
 * size differs from the one seen at the last load; `table` compares a fresh `stamp` against
 * `stamp_`.
 */
#include "numora/draws/PayoutCache.h"

#include "numora/draws/PayoutStore.h"

namespace numora {

PayoutCache::PayoutCache(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder)) {}

// Any error reading the time gives the default stamp, so a missing file compares equal from call
// to call and is not loaded again.
PayoutCache::Stamp PayoutCache::stamp() const {
    const std::filesystem::path file = PayoutStore(programFolder_).path();
    std::error_code error;
    Stamp current;
    current.time = std::filesystem::last_write_time(file, error);
    if (error)
        return {};
    current.size = std::filesystem::file_size(file, error);
    current.exists = !error;
    return current;
}

const PayoutTable& PayoutCache::table() {
    const Stamp current = stamp();
    // The first call always loads, since `table_` is still empty.
    if (!table_ || !(current == stamp_)) {
        table_ = PayoutStore(programFolder_).load();
        stamp_ = current;
    }
    return *table_;
}

} // namespace numora
