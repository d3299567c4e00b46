/*
 * Holds the fixed table of game eras, with each era's first draw day, default archive address and
 * CSV member name. It also checks whether an archive address typed by the user may be used. The
 * check applies the general server-address rules first, then demands https unless the host is this
 * machine.
 */
#include "numora/draws/DrawArchiveAddresses.h"

#include "numora/draws/DayCount.h"
#include "numora/draws/DrawServerAddress.h"

#include <algorithm>
#include <cctype>

namespace numora {

namespace {

// Each byte goes through unsigned char, because std::tolower must not get negative values.
std::string lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The host of "scheme://host[:port]/...", IPv6 literals with their brackets.
std::string hostOf(std::string_view address) {
    const std::size_t start = address.find("://");
    if (start == std::string_view::npos)
        return {};
    std::string_view rest = address.substr(start + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (!rest.empty() && rest.front() == '[')
        return lower(rest.substr(0, rest.find(']') + 1));
    return lower(rest.substr(0, rest.find(':')));
}

} // namespace

const std::array<DrawArchiveAddresses::Era, DrawArchiveAddresses::kEras>&
DrawArchiveAddresses::eras() {
    // The table is built once, on the first call, because the first days are computed by DayCount
    // at run time.
    static const std::array<Era, kEras> kTable = {{
        {DayCount::fromCivil(2019, 11, 4),
         "https://www.sto.api.fdj.fr/anonymous/service-draw-info/v3/documentations/"
         "1a2b3c4d-9876-4562-b3fc-2c963f66afp6",
         "loto_201911.csv"},
        {DayCount::fromCivil(2019, 2, 27),
         "https://www.sto.api.fdj.fr/anonymous/service-draw-info/v3/documentations/"
         "1a2b3c4d-9876-4562-b3fc-2c963f66afo6",
         "loto_201902.csv"},
        {DayCount::fromCivil(2017, 3, 6),
         "https://www.sto.api.fdj.fr/anonymous/service-draw-info/v3/documentations/"
         "1a2b3c4d-9876-4562-b3fc-2c963f66afn6",
         "loto2017.csv"},
        {DayCount::fromCivil(2008, 10, 6),
         "https://www.sto.api.fdj.fr/anonymous/service-draw-info/v3/documentations/"
         "1a2b3c4d-9876-4562-b3fc-2c963f66afm6",
         "nouveau_loto.csv"},
    }};
    return kTable;
}

DrawArchiveAddresses::Addresses DrawArchiveAddresses::defaults() {
    Addresses addresses;
    for (std::size_t i = 0; i < kEras; ++i)
        addresses[i] = eras()[i].defaultAddress;
    return addresses;
}

bool DrawArchiveAddresses::isLoopbackAddress(std::string_view address) {
    const std::string host = hostOf(address);
    // 127.x.x.x as a literal only: "127.example.com" is a name anyone can own.
    const bool ipv4Loopback =
        host.rfind("127.", 0) == 0 && std::all_of(host.begin(), host.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
        });
    return host == "localhost" || host == "[::1]" || ipv4Loopback;
}

std::optional<std::string> DrawArchiveAddresses::problem(std::string_view address,
                                                         const Wording& w) {
    if (auto shape = DrawServerAddress::problem(address, w))
        return shape;
    if (lower(address.substr(0, 8)) == "https://" || isLoopbackAddress(address))
        return std::nullopt;
    return w.translate("DrawArchiveAddresses",
                       "Archive werden nur über https geladen (http nur von diesem Rechner).");
}

} // namespace numora
