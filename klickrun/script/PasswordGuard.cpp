/*
 * Builds the refusal messages that keep the password on the script's own sites, using SiteBinding
 * to judge an address and PasswordInAddress to find the password in a request.
 */
#include "klickrun/script/PasswordGuard.h"

#include "klickrun/script/PasswordInAddress.h"

#include <stdexcept>

namespace klickrun {

std::string PasswordGuard::refusal(const std::string& target) const {
    const std::string site = sites_.siteOf(target).value_or("eine Seite ohne Adresse");
    return "Passwort nicht an " + site + " gegeben: das Script öffnet nur " + sites_.ownSites();
}

std::optional<std::string> PasswordGuard::refusalOfRequest(const std::string& address) const {
    // A request is let through when no password copy exists, when its site is allowed, or when its
    // address holds none of the copies.
    if (copies_.empty() || sites_.allows(address) || !PasswordInAddress::holds(address, copies_))
        return std::nullopt;
    return refusal(address);
}

void PasswordGuard::checkFocus(const Page& page) const {
    const std::string focused = page.focusedDocumentAddress();
    if (sites_.allows(focused))
        return;
    throw std::runtime_error(refusal(focused) + " (der Fokus liegt in einem Rahmen dieser Seite)");
}

} // namespace klickrun
