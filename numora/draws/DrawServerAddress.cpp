/*
 * Checks a server address in steps, first the scheme, then the authority, then what follows it,
 * and returns the first problem as a translated sentence for the user. The authority is everything
 * between the scheme and the first "/", "?" or "#". It is split into a bracketed IPv6 literal or a
 * host name, followed by an optional port.
 */
#include "numora/draws/DrawServerAddress.h"

#include <algorithm>
#include <cctype>

namespace numora {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

bool printableAscii(std::string_view text) {
    // Refuses the space, every control character and every byte outside ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

bool isHostNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

// Dot-separated labels of letters, digits and hyphens; a hyphen neither
// starts nor ends a label. Covers IPv4 addresses too.
bool validHostName(std::string_view host) {
    if (host.empty())
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = host.find('.', start);
        // When no dot follows, the count dot - start is huge and substr takes the rest; the
        // empty-label check refuses "a..b" and a trailing dot as in "host.".
        const std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.front() == '-' || label.back() == '-' ||
            !std::all_of(label.begin(), label.end(), isHostNameCharacter))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

// Accepts any text of hex digits, colons and dots that holds at least one colon, such as "::1";
// "[]" has no colon and is refused.
bool validIpv6Literal(std::string_view inner) {
    return inner.find(':') != std::string_view::npos &&
           std::all_of(inner.begin(), inner.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
           });
}

bool validPort(std::string_view port) {
    // At most five digits keep stoi within int range; "0" and "65536" are refused, and "08080"
    // counts as 8080.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return false;
    const int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

// Host and optional port of the authority; the reason when they are unusable.
std::optional<std::string> authorityProblem(std::string_view authority, const Wording& w) {
    // Any "@" is taken for user information and refused.
    if (authority.find('@') != std::string_view::npos)
        return w.translate("DrawServerAddress",
                           "Ein Benutzername oder Kennwort gehört nicht in die Adresse.");
    std::string_view host = authority;
    std::optional<std::string_view> port;
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos || !validIpv6Literal(host.substr(1, close - 1)))
            return w.translate("DrawServerAddress",
                               "Die IPv6-Adresse in eckigen Klammern ist ungültig.");
        const std::string_view rest = host.substr(close + 1);
        // "[::1]:8080" leaves ":8080" after the bracket and gives the port "8080"; anything after
        // the bracket that does not start with a colon is refused.
        if (!rest.empty() && rest.front() != ':')
            return w.translate("DrawServerAddress",
                               "Nach der IPv6-Adresse darf nur \":\" und der Port folgen.");
        if (!rest.empty())
            port = rest.substr(1);
    } else {
        // The first colon splits host and port, so "h:80:90" gives the port "80:90", which
        // validPort refuses.
        const std::size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
        }
        if (host.empty())
            return w.translate("DrawServerAddress", "Die Adresse nennt keinen Server.");
        if (!validHostName(host))
            return Wording::arg(
                w.translate("DrawServerAddress", "\"%1\" ist kein gültiger Servername."),
                {std::string(host)});
    }
    if (port && !validPort(*port))
        return w.translate("DrawServerAddress", "Der Port muss eine Zahl von 1 bis 65535 sein.");
    return std::nullopt;
}

} // namespace

std::optional<std::string> DrawServerAddress::problem(std::string_view address, const Wording& w) {
    if (address.empty())
        return w.translate("DrawServerAddress", "Die Adresse ist leer.");
    if (!printableAscii(address))
        return w.translate(
            "DrawServerAddress",
            "Die Adresse darf keine Leerzeichen, Steuerzeichen oder Umlaute enthalten.");
    std::string_view rest;
    if (startsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else if (startsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else
        return w.translate("DrawServerAddress",
                           "Die Adresse muss mit http:// oder https:// beginnen.");
    const std::size_t pathStart = rest.find_first_of("/?#");
    if (auto problem = authorityProblem(rest.substr(0, pathStart), w))
        return problem;
    if (pathStart != std::string_view::npos &&
        rest.find_first_of("?#", pathStart) != std::string_view::npos)
        return w.translate("DrawServerAddress",
                           "Die Adresse darf keine Abfrage (?) und keinen Anker (#) enthalten; "
                           "das Programm hängt seine eigene an.");
    return std::nullopt;
}

} // namespace numora
