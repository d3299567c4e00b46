/*
 * Turns report lines into a rich text document and writes it to the program folder. rtf() starts
 * from a fixed header, and appendEscaped() walks each line's UTF-8 code points with
 * nextCodePoint() and writes each one as an RTF escape where needed. Each line then ends its
 * paragraph. save() writes the whole document through AtomicFile. saveAndOpen() then hands the
 * path to the ReportOpener and, when that fails, shows the path in the window.
 */
#include "numora/analysis/BacktestReport.h"

#include "common/AtomicFile.h"
#include "numora/analysis/AnalysisWindow.h"
#include "numora/analysis/ReportOpener.h"
#include "common/TextFile.h"

#include <cstdint>

namespace numora {

namespace {

// The header declares ANSI code page 1252, so each \'hh escape below names a Windows-1252 byte,
// and sets one monospaced font at size 20 half-points so tabbed columns line up.
constexpr const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs20\r\n";

// The code point that starts at `text[i]`; `i` moves past it. A byte that
// starts no valid sequence stands for itself.
std::uint32_t nextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The length comes only from the lead byte's top bits: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives
    // 4; a stray continuation byte (0x80..0xBF) gives 1.
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A lead below 0xC0, or a sequence cut off at the end of the text, is returned as its own byte
    // value and advances exactly one byte.
    if (length == 1 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return lead;
    }
    // Keeps the lead's payload bits (for length 2 the mask is 0x7F >> 2 = 0x1F), then each further
    // byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    std::uint32_t code = lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k)
        code = (code << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3Fu);
    i += static_cast<std::size_t>(length);
    return code;
}

void appendEscaped(std::string& out, const std::string& line) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = i;
        const std::uint32_t code = nextCodePoint(line, i);
        // Backslash and braces are RTF control characters; unescaped they would start a control
        // word or a group.
        if (code == '\\' || code == '{' || code == '}') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == '\t') {
            out += "\\tab ";
        } else if (code >= 0x20 && code < 0x80) {
            out += static_cast<char>(code);
        } else if (code >= 0x80) {
            // Only this character's bytes are converted; a single result byte other than '?' means
            // Windows-1252 has it, as é at 0xE9, written \'e9.
            const std::string ansi =
                quellmar::TextFile::utf8ToWindows1252(line.substr(start, i - start));
            if (ansi.size() == 1 && ansi != "?") {
                const auto value = static_cast<unsigned char>(ansi[0]);
                out += "\\'";
                out += kHex[value >> 4];
                out += kHex[value & 0xF];
            } else {
                // RTF gives \u a signed 16-bit value and a stand-in for old readers.
                const auto unit = static_cast<std::int16_t>(code > 0xFFFF ? '?' : code);
                out += "\\u" + std::to_string(unit) + "?";
            }
        }
    }
}

} // namespace

// Each line becomes one paragraph ended by \par and CRLF, and the final brace closes the group the
// header opened; an empty vector still gives a complete, empty document.
std::string BacktestReport::rtf(const std::vector<std::string>& lines) {
    std::string document = kHeader;
    for (const std::string& line : lines) {
        appendEscaped(document, line);
        document += "\\par\r\n";
    }
    return document + "}\r\n";
}

std::filesystem::path BacktestReport::save(const std::filesystem::path& programmordner,
                                           const std::vector<std::string>& lines) {
    // The name is fixed, so each save replaces the report of the previous run.
    const std::filesystem::path report = programmordner / kFileName;
    quellmar::AtomicFile::write(report, rtf(lines));
    return report;
}

void BacktestReport::saveAndOpen(const std::filesystem::path& programmordner,
                                 const std::vector<std::string>& lines, ReportOpener& opener,
                                 AnalysisWindow& window) {
    const std::filesystem::path report = save(programmordner, lines);
    // When the opener fails, the file stays saved; the message only tells the user its path.
    if (!opener.open(report))
        window.showError(Wording::arg(
            window.wording().translate("BacktestReport",
                                       "Der Bericht wurde als %1 gespeichert. Es wurde kein "
                                       "Programm gefunden, das ihn anzeigt."),
            {report.string()}));
}

} // namespace numora
