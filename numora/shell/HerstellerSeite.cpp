/*
 * Builds the file URL of the maker's page: the program folder made absolute, joined with the
 * page's name and lexically normalised, then `#` and the given section appended unchanged.
 */
#include "numora/shell/HerstellerSeite.h"

#include "common/FileUrl.h"

namespace numora {

std::string HerstellerSeite::adresse(const std::filesystem::path& programmordner,
                                     std::string_view abschnitt) {
    const std::filesystem::path page = std::filesystem::absolute(programmordner) / kDateiname;
    std::string url = quellmar::FileUrl::of(page.lexically_normal().string());
    if (!abschnitt.empty())
        url.append("#").append(abschnitt);
    return url;
}

} // namespace numora
