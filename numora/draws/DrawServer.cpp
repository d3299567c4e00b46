#include "numora/draws/DrawServer.h"

#include "common/RegistryStore.h"
#include "numora/shell/Einstellungen.h"

#include <exception>

namespace numora {

std::string DrawServer::address(const quellmar::RegistryStore* store) {
    if (!store)
        return kDefaultAddress;
    try {
        const auto stored = store->readString(kEinstellungenSchluessel, kValueName);
        if (stored && !stored->empty())
            return *stored;
    } catch (const std::exception&) {
        // A setting that cannot be read keeps its designed value, as every other does.
    }
    return kDefaultAddress;
}

} // namespace numora
