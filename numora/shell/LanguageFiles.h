#pragma once

#include "numora/shell/BaseList.h"
#include "numora/shell/LanguageTexts.h"
#include "numora/texts/Wording.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numora {

// The language files in the program folder: the base list "Land/Numora.txt"
// and one file per language in the folder "land" (Numora_de.txt for German,
// Numora_en.txt, Numora_fr.txt, Numora_es.txt, Numora_it.txt, Numora_ru.txt),
// each with its message table beside it (Numora_de.txt.meld, ...).
//
// The two folders differ only in case. File names here are case-sensitive,
// so a lookup takes an existing folder or file of any case; a folder that is
// created is spelt "land", and then holds the base list too.
class LanguageFiles {
public:
    static constexpr const char* kFolder = "land";
    static constexpr const char* kBaseListFolder = "Land";
    static constexpr const char* kBaseListName = "Numora.txt";
    static constexpr const char* kMessagesSuffix = ".meld";
    static constexpr const char* kPairsSuffix = ".trans";
    // Far above any real language file (about 30 kB); a larger file is no
    // language file, and reading it whole would hold the window up.
    static constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

    // The language code of Sprachindex 1..6 ("de", "en", "fr", "es", "it",
    // "ru"); an empty text for any other index.
    static const char* code(int sprachindex);
    // The language file of Sprachindex 1..6; nothing for any other index.
    static std::optional<std::filesystem::path>
    sprachdatei(const std::filesystem::path& programmordner, int sprachindex);
    static std::filesystem::path basisliste(const std::filesystem::path& programmordner);
    // Both the base list and the language's file are there, so applying the
    // language can give the controls its texts. Without them the designed
    // German texts stay.
    static bool present(const std::filesystem::path& programmordner, int sprachindex);

    // What applying `sprachdatei` brings: the texts when the base list and the
    // language file exist, the message table when its ".meld" file exists too.
    struct Loaded {
        std::optional<LanguageTexts> texts;
        std::optional<std::vector<std::string>> messages;
    };
    // Throws IoError when a file that is there cannot be read, worded by
    // `wording`.
    static Loaded load(const std::filesystem::path& programmordner,
                       const std::filesystem::path& sprachdatei,
                       const Wording& wording = Wording());

    // The lines of a language, base-list or message file, whatever its
    // encoding mark says (UTF-16 or UTF-8 with a mark, else UTF-8 when it is
    // valid UTF-8, else Windows-1252). Throws IoError, also for a file larger
    // than kMaxFileBytes, which is not read at all.
    static std::vector<std::string> readLines(const std::filesystem::path& file,
                                              const Wording& wording = Wording());
    // The base list in Windows-1252 with CR LF line ends.
    static void writeBaseList(const std::filesystem::path& file, const BaseList& list);
    // The caption and hint pairs in UTF-16 little-endian with a byte-order
    // mark and CR LF line ends, so that every language's letters survive.
    static void writePairs(const std::filesystem::path& file,
                           const std::vector<std::string>& lines);
    static std::string utf16LittleEndian(const std::vector<std::string>& lines);

    // `folder` / `name`, taking an existing entry whose name differs only in
    // case; `name` as given when there is none.
    static std::filesystem::path anyCase(const std::filesystem::path& folder,
                                         const std::string& name);
};

} // namespace numora
