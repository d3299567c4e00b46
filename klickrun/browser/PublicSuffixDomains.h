#pragma once

#include "klickrun/script/RegistrableDomains.h"

namespace klickrun {

// The public-suffix list as Debian ships it (libpsl: the system's list when
// it is installed, else the one built into the library).
class PublicSuffixDomains : public RegistrableDomains {
public:
    std::optional<std::string> registrableDomain(std::string_view host) const override;
    // One for the whole program: the list is read once.
    static const PublicSuffixDomains& instance();
};

} // namespace klickrun
