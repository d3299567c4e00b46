#include "numora/shell/HerstellerSeite.h"

#include <cctype>
#include <cstdio>

namespace numora {

namespace {

bool keptAsIs(unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

std::string percentEncoded(const std::string& path) {
    std::string encoded;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsIs(byte)) {
            encoded += c;
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", byte);
        encoded += escape;
    }
    return encoded;
}

} // namespace

std::string HerstellerSeite::adresse(const std::filesystem::path& programmordner,
                                     std::string_view abschnitt) {
    const std::filesystem::path page = std::filesystem::absolute(programmordner) / kDateiname;
    std::string url = "file://" + percentEncoded(page.lexically_normal().string());
    if (!abschnitt.empty())
        url.append("#").append(abschnitt);
    return url;
}

} // namespace numora
