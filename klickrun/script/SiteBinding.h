#pragma once

#include "klickrun/script/RegistrableDomains.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klickrun {

// The sites a script opens itself, to which alone the handed-over password
// is given, as password managers bind a login. A site is the scheme and the
// registrable domain of the host (so a portal's separate login host is the
// same site), or the host itself for an IP address, localhost or a name the
// rule does not know.
class SiteBinding {
public:
    // Without `domains` every host is a site of its own.
    explicit SiteBinding(const RegistrableDomains* domains = nullptr) : domains_(domains) {}

    // "scheme://domain", or nothing when the text names no host.
    std::optional<std::string> siteOf(std::string_view address) const;
    // The script's own sites become those of its address lines.
    void reset(const std::vector<std::string>& scriptLines);
    // A chained script's address lines are the script's own too.
    void add(const std::vector<std::string>& scriptLines);
    bool allows(std::string_view address) const;
    // The script's sites, for the refusal's message.
    std::string ownSites() const;

private:
    const RegistrableDomains* domains_;
    std::vector<std::string> sites_;
};

} // namespace klickrun
