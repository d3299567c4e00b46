/*
 * Gives a host's registrable domain from the public-suffix list of libpsl, which is loaded into a
 * function-local static on first use and then shared by every call.
 */
#include "klickrun/browser/PublicSuffixDomains.h"

#include <libpsl.h>

namespace klickrun {

namespace {

const psl_ctx_t* list() {
    static const psl_ctx_t* const context = [] {
        const psl_ctx_t* latest = psl_latest(nullptr);
        // When psl_latest finds no list file on the system, the list compiled into the library is
        // used.
        return latest ? latest : psl_builtin();
    }();
    return context;
}

} // namespace

std::optional<std::string> PublicSuffixDomains::registrableDomain(std::string_view host) const {
    const psl_ctx_t* context = list();
    if (!context)
        return std::nullopt;
    const std::string name(host);
    const char* domain = psl_registrable_domain(context, name.c_str());
    // A host that is itself a public suffix has no registrable domain, so nothing is answered.
    if (!domain)
        return std::nullopt;
    return std::string(domain);
}

const PublicSuffixDomains& PublicSuffixDomains::instance() {
    static const PublicSuffixDomains domains;
    return domains;
}

} // namespace klickrun
