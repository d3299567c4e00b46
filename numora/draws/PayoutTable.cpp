#include "numora/draws/PayoutTable.h"

namespace numora {

const DrawPayouts* PayoutTable::find(int day) const {
    const auto found = byDay_.find(day);
    return found == byDay_.end() ? nullptr : &found->second;
}

} // namespace numora
