#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace klickrun {

// The public-suffix rule: the part of a host name under which one owner
// runs its hosts ("login.bank.de" and "www.bank.de" both "bank.de").
class RegistrableDomains {
public:
    virtual ~RegistrableDomains() = default;
    // Nothing for a public suffix itself or a name the rule does not know.
    virtual std::optional<std::string> registrableDomain(std::string_view host) const = 0;
};

} // namespace klickrun
