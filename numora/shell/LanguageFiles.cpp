/*
 * Finds, reads and writes the language files. Every lookup goes through anyCase, so a folder or
 * file whose name differs only in case is found. present and load check that both the base list
 * and the language file are regular files before anything is read. load pairs the base list with
 * the language file's lines and adds the ".meld" table when it exists. The pairs are written
 * through AtomicFile as UTF-16 little-endian; the base list is written through TextFile.
 */
#include "numora/shell/LanguageFiles.h"

#include "common/AtomicFile.h"
#include "common/IoError.h"
#include "common/TextFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <system_error>

namespace numora {

namespace {

constexpr std::array<const char*, 6> kLanguageCodes = {"de", "en", "fr", "es", "it", "ru"};

// The cast to unsigned char avoids passing a negative char to std::tolower, which is undefined; in
// the default C locale only ASCII letters change, so the bytes of UTF-8 letters compare unchanged.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The error is swallowed, so a missing or unreadable path counts as no file instead of throwing.
bool isFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

// One UTF-16 code unit as two bytes, low byte first; callers pass values below 0x10000, so the
// high bits are never lost.
void appendUtf16(std::string& out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
}

// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD.
void appendUtf16Line(std::string& out, const std::string& line) {
    std::u32string codePoints;
    for (std::size_t pos = 0; pos < line.size();) {
        const auto lead = static_cast<unsigned char>(line[pos]);
        // The sequence length comes from the lead byte: 0xxxxxxx gives 1, 110xxxxx gives 2,
        // 1110xxxx gives 3 and 11110xxx gives 4; a continuation byte or 0xF8 and above gives 0,
        // which marks the sequence as malformed.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        bool valid = length != 0 && pos + length <= line.size();
        char32_t cp = length == 1   ? lead
                      : length == 2 ? lead & 0x1F
                      : length == 3 ? lead & 0x0F
                                    : lead & 0x07;
        // The loop stops at the first byte that is not 10xxxxxx. For example, "é" is C3 A9: 0xC3 &
        // 0x1F = 0x03, and (0x03 << 6) | 0x29 = 0xE9.
        for (std::size_t i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(line[pos + i]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Values above U+10FFFF and surrogate code points are replaced too. Only one byte is
        // skipped, so the next byte is tried again as a lead.
        if (!valid || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
            cp = 0xFFFD;
            pos += 1;
        } else {
            pos += length;
        }
        // A code point above the BMP becomes a surrogate pair. For U+1F600: 0xF600 >> 10 = 0x3D
        // gives 0xD83D, and 0xF600 & 0x3FF = 0x200 gives 0xDE00.
        if (cp >= 0x10000) {
            appendUtf16(out, 0xD800 + ((cp - 0x10000) >> 10));
            appendUtf16(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            appendUtf16(out, cp);
        }
    }
    appendUtf16(out, '\r');
    appendUtf16(out, '\n');
}

} // namespace

// The exact name is tried first; otherwise the first entry in directory order whose lowercased
// name matches is taken. A folder that cannot be opened yields no entries, so the name comes back
// as given.
std::filesystem::path LanguageFiles::anyCase(const std::filesystem::path& folder,
                                             const std::string& name) {
    std::error_code error;
    if (std::filesystem::exists(folder / name, error))
        return folder / name;
    const std::string wanted = lowered(name);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (lowered(entry.path().filename().string()) == wanted)
            return entry.path();
    return folder / name;
}

const char* LanguageFiles::code(int sprachindex) {
    if (sprachindex < 1 || sprachindex > static_cast<int>(kLanguageCodes.size()))
        return "";
    return kLanguageCodes[static_cast<std::size_t>(sprachindex - 1)];
}

std::optional<std::filesystem::path>
LanguageFiles::sprachdatei(const std::filesystem::path& programmordner, int sprachindex) {
    const std::string language = code(sprachindex);
    if (language.empty())
        return std::nullopt;
    return anyCase(anyCase(programmordner, kFolder), "Numora_" + language + ".txt");
}

std::filesystem::path LanguageFiles::basisliste(const std::filesystem::path& programmordner) {
    return anyCase(anyCase(programmordner, kBaseListFolder), kBaseListName);
}

bool LanguageFiles::present(const std::filesystem::path& programmordner, int sprachindex) {
    const std::optional<std::filesystem::path> file = sprachdatei(programmordner, sprachindex);
    return file && isFile(*file) && isFile(basisliste(programmordner));
}

LanguageFiles::Loaded LanguageFiles::load(const std::filesystem::path& programmordner,
                                          const std::filesystem::path& sprachdatei,
                                          const Wording& wording) {
    // Left empty when either file is missing, so the caller keeps the designed texts.
    Loaded loaded;
    const std::filesystem::path base = basisliste(programmordner);
    if (!isFile(base) || !isFile(sprachdatei))
        return loaded;
    BaseList list = BaseList::fromLines(readLines(base, wording));
    // The ".meld" file is looked up beside the language file, not in the program folder:
    // land/Numora_de.txt gives land/Numora_de.txt.meld.
    const std::filesystem::path meld =
        anyCase(sprachdatei.parent_path(), sprachdatei.filename().string() + kMessagesSuffix);
    if (isFile(meld))
        loaded.messages = readLines(meld, wording);
    loaded.texts.emplace(std::move(list), readLines(sprachdatei, wording));
    return loaded;
}

std::vector<std::string> LanguageFiles::readLines(const std::filesystem::path& file,
                                                  const Wording& wording) {
    std::error_code error;
    // When the size cannot be determined, the check is skipped and any error is left to the read.
    // The message gives sizes in whole megabytes, rounded down.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > kMaxFileBytes)
        throw quellmar::IoError(
            file, Wording::arg(wording.translate("LanguageFiles",
                                                 "Die Datei ist %1 MB groß; eine Sprachdatei darf "
                                                 "höchstens %2 MB groß sein. Die Sprache bleibt, "
                                                 "wie sie ist."),
                               {std::to_string(size / (1024 * 1024)),
                                std::to_string(kMaxFileBytes / (1024 * 1024))}));
    return quellmar::TextFile::readLines(file);
}

void LanguageFiles::writeBaseList(const std::filesystem::path& file, const BaseList& list) {
    quellmar::TextFile::writeLines(file, list.toLines());
}

std::string LanguageFiles::utf16LittleEndian(const std::vector<std::string>& lines) {
    // FF FE is the little-endian byte-order mark.
    std::string bytes = "\xFF\xFE";
    for (const std::string& line : lines)
        appendUtf16Line(bytes, line);
    return bytes;
}

void LanguageFiles::writePairs(const std::filesystem::path& file,
                               const std::vector<std::string>& lines) {
    quellmar::AtomicFile::write(file, utf16LittleEndian(lines));
}

} // namespace numora
