#pragma once

#include "klickrun/script/AddressReader.h"
#include "klickrun/script/RegistrableDomains.h"
#include "klickrun/script/WaitBounds.h"

#include <filesystem>

namespace klickrun {

struct EngineSettings {
    // The locale's decimal separator, used for ZAHL1/ZAHL2 and click delays.
    char decimalSeparator = ',';
    // Relative file names in scripts (and "Test.qks") are found here; empty
    // means the process's current folder.
    std::filesystem::path currentFolder;
    // The waits every run starts with.
    WaitBounds waits;
    // The public-suffix rule for the sites the password is bound to; none:
    // every host is a site of its own.
    const RegistrableDomains* registrableDomains = nullptr;
    // The browser's own reading of an address; none: the binding's rules.
    const AddressReader* addressReader = nullptr;
};

} // namespace klickrun
