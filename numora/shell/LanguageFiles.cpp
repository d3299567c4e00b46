#include "numora/shell/LanguageFiles.h"

#include <array>
#include <string>

namespace numora {

namespace {

constexpr std::array<const char*, 6> kLanguageCodes = {"de", "en", "fr", "es", "it", "ru"};

} // namespace

std::optional<std::filesystem::path>
LanguageFiles::sprachdatei(const std::filesystem::path& programmordner, int sprachindex) {
    if (sprachindex < 1 || sprachindex > static_cast<int>(kLanguageCodes.size()))
        return std::nullopt;
    const std::string code = kLanguageCodes[static_cast<std::size_t>(sprachindex - 1)];
    return programmordner / "land" / ("Numora_" + code + ".txt");
}

bool LanguageFiles::present(const std::filesystem::path& programmordner, int sprachindex) {
    const std::optional<std::filesystem::path> file = sprachdatei(programmordner, sprachindex);
    std::error_code ignored;
    return file && std::filesystem::is_regular_file(*file, ignored) &&
           std::filesystem::is_regular_file(programmordner / "Land" / "Numora.txt", ignored);
}

} // namespace numora
