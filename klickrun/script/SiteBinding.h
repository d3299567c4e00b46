#pragma once

#include "klickrun/script/AddressReader.h"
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
    // Without `domains` every host is a site of its own; without `reader`
    // the address is read by the rules below, which the browser's reader
    // replaces where there is one.
    explicit SiteBinding(const RegistrableDomains* domains = nullptr,
                         const AddressReader* reader = nullptr)
        : domains_(domains), reader_(reader) {}

    // "scheme://domain", or nothing when the text names no host.
    std::optional<std::string> siteOf(std::string_view address) const;
    // The script's own sites become those of its address lines (not of one
    // with a user name before its host).
    void reset(const std::vector<std::string>& scriptLines);
    // A chained script's address lines are the script's own too.
    void add(const std::vector<std::string>& scriptLines);
    bool allows(std::string_view address) const;
    // The script's sites, for the refusal's message.
    std::string ownSites() const;

private:
    std::optional<AddressReader::Parts> read(std::string_view address) const;
    std::optional<std::string> siteOf(AddressReader::Parts parts) const;

    const RegistrableDomains* domains_;
    const AddressReader* reader_;
    std::vector<std::string> sites_;
};

} // namespace klickrun
