#include "klickrun/script/SiteBinding.h"

#include "klickrun/script/Command.h"
#include "klickrun/script/ScriptText.h"

#include <algorithm>

namespace klickrun {

namespace {

bool isIpv4(std::string_view host) {
    return !host.empty() && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

} // namespace

// Without the browser's reader: the host ends at "/", "?" or "#" (a "\"
// ends nothing, as in the browser's parser, which takes what stands before
// an "@" for a user name).
std::optional<AddressReader::Parts> SiteBinding::read(std::string_view address) const {
    if (reader_)
        return reader_->read(address);
    const std::string text = ScriptText::lower(ScriptText::trim(address));
    const std::size_t schemeEnd = text.find("://");
    // An address without a scheme ("www." ...) is opened over http.
    const std::string scheme = schemeEnd == std::string::npos ? "http" : text.substr(0, schemeEnd);
    std::string_view rest(text);
    if (schemeEnd != std::string::npos)
        rest.remove_prefix(schemeEnd + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = rest.rfind('@');
    if (at != std::string_view::npos)
        rest.remove_prefix(at + 1);
    std::string host;
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = std::string(rest.substr(0, close + 1));
    } else {
        host = std::string(rest.substr(0, rest.find(':')));
    }
    return AddressReader::Parts{scheme, host, at != std::string_view::npos};
}

std::optional<std::string> SiteBinding::siteOf(std::string_view address) const {
    std::optional<AddressReader::Parts> parts = read(address);
    if (!parts)
        return std::nullopt;
    return siteOf(*parts);
}

std::optional<std::string> SiteBinding::siteOf(AddressReader::Parts parts) const {
    std::string host = std::move(parts.host);
    while (host.ends_with('.'))
        host.pop_back();
    if (host.empty() || host == "[]" || parts.scheme.empty())
        return std::nullopt;
    std::string key = host;
    if (!isIpv4(host) && !host.starts_with('[') && host != "localhost" && domains_)
        key = domains_->registrableDomain(host).value_or(host);
    return parts.scheme + "://" + key;
}

void SiteBinding::reset(const std::vector<std::string>& scriptLines) {
    sites_.clear();
    add(scriptLines);
}

void SiteBinding::add(const std::vector<std::string>& scriptLines) {
    for (const std::string& line : scriptLines) {
        const std::string trimmed(ScriptText::trim(line));
        if (!Command::isAddressLine(trimmed))
            continue;
        // A user name before the host reads as a host to people ("a.de\@b.de",
        // "a.de@b.de"): such a line opens its site, but does not make it the script's.
        const std::optional<AddressReader::Parts> parts = read(trimmed);
        if (!parts || parts->userInfo)
            continue;
        const std::optional<std::string> site = siteOf(*parts);
        if (site && std::find(sites_.begin(), sites_.end(), *site) == sites_.end())
            sites_.push_back(*site);
    }
}

bool SiteBinding::allows(std::string_view address) const {
    const std::optional<std::string> site = siteOf(address);
    return site && std::find(sites_.begin(), sites_.end(), *site) != sites_.end();
}

std::string SiteBinding::ownSites() const {
    if (sites_.empty())
        return "keine Adresse";
    std::string text;
    for (const std::string& site : sites_)
        text += (text.empty() ? "" : ", ") + site;
    return text;
}

} // namespace klickrun
