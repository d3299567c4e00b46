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

std::optional<std::string> SiteBinding::siteOf(std::string_view address) const {
    const std::string text = ScriptText::lower(ScriptText::trim(address));
    const std::size_t schemeEnd = text.find("://");
    // An address without a scheme ("www." ...) is opened over http.
    const std::string scheme = schemeEnd == std::string::npos ? "http" : text.substr(0, schemeEnd);
    std::string_view rest(text);
    if (schemeEnd != std::string::npos)
        rest.remove_prefix(schemeEnd + 3);
    rest = rest.substr(0, rest.find_first_of("/?#\\"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos)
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
    while (host.ends_with('.'))
        host.pop_back();
    if (host.empty() || host == "[]" || scheme.empty())
        return std::nullopt;
    std::string key = host;
    if (!isIpv4(host) && !host.starts_with('[') && host != "localhost" && domains_)
        key = domains_->registrableDomain(host).value_or(host);
    return scheme + "://" + key;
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
        const std::optional<std::string> site = siteOf(trimmed);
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
