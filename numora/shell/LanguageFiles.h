#pragma once

#include <filesystem>
#include <optional>

namespace numora {

// The language files in the program folder: the base list "Land/Numora.txt"
// and one file per language in the folder "land" (Numora_de.txt for German,
// Numora_en.txt, Numora_fr.txt, Numora_es.txt, Numora_it.txt, Numora_ru.txt).
class LanguageFiles {
public:
    // The language file of Sprachindex 1..6; nothing for any other index.
    static std::optional<std::filesystem::path>
    sprachdatei(const std::filesystem::path& programmordner, int sprachindex);
    // Both the base list and the language's file are there, so applying the
    // language can give the controls its texts. Without them the designed
    // German texts stay.
    static bool present(const std::filesystem::path& programmordner, int sprachindex);
};

} // namespace numora
