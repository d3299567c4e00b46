#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace numora {

// The maker's page: a local page that comes with the program and lies in the
// program folder, so that no link of the program leads to another's site.
class HerstellerSeite {
public:
    static constexpr const char* kDateiname = "Numora.html";

    // The page's file URL in `programmordner`, pointing at `abschnitt`
    // ("updates") when one is given; characters outside a URL's unreserved
    // set are percent-encoded.
    static std::string adresse(const std::filesystem::path& programmordner,
                               std::string_view abschnitt = {});
};

} // namespace numora
