#include "platform/registry/RegFile.h"

#include "common/TextFile.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace quellmar {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kOldHeader = "REGEDIT4";
// regedit breaks long hex lines so that none is wider than this.
constexpr std::size_t kLineWidth = 80;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i] && c != prefix[i])
            return false;
    }
    return true;
}

template <class Number>
std::optional<Number> hexNumber(std::string_view digits, std::size_t maxDigits) {
    Number value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.empty() || digits.size() > maxDigits || error != std::errc() ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// A quoted text starting at `pos`; `pos` ends up after the closing quote.
std::optional<std::string> readQuoted(std::string_view line, std::size_t& pos) {
    if (pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    std::string text;
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return text;
        }
        if (c == '\\') {
            if (pos + 1 >= line.size() || (line[pos + 1] != '\\' && line[pos + 1] != '"'))
                return std::nullopt;
            c = line[++pos];
        }
        text += c;
    }
    return std::nullopt;
}

std::string escapedQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

std::optional<RegistryBinary> readHexBytes(std::string_view list) {
    RegistryBinary bytes;
    list = trimmed(list);
    for (std::size_t start = 0; !list.empty() && start <= list.size();) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string_view::npos)
            comma = list.size();
        const auto byte = hexNumber<unsigned>(trimmed(list.substr(start, comma - start)), 2);
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(*byte));
        start = comma + 1;
    }
    return bytes;
}

// REG_SZ as hex(1): UTF-16LE, ended by a null character.
std::optional<std::string> utf16Text(const RegistryBinary& bytes) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::size_t length = 0;
    while (length < bytes.size() && (bytes[length] != 0 || bytes[length + 1] != 0))
        length += 2;
    const std::string_view units(reinterpret_cast<const char*>(bytes.data()), length);
    return TextFile::utf16ToUtf8(units, false);
}

// Decodes one UTF-8 sequence at `pos`; malformed input yields U+FFFD for one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length == 1)
        return lead;
    if (length == 0 || pos + length - 1 > text.size())
        return 0xFFFD;
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i - 1]);
        if ((next & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += length - 1;
    return cp > 0x10FFFF ? 0xFFFD : cp;
}

RegistryBinary utf16Bytes(std::string_view text) {
    RegistryBinary bytes;
    const auto unit = [&](char32_t u) {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = nextCodePoint(text, pos);
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    unit(0);
    return bytes;
}

std::string hexData(std::string line, std::string_view prefix, const RegistryBinary& bytes) {
    line += prefix;
    std::size_t lineStart = 0;
    char digits[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        std::string piece = digits;
        if (i + 1 < bytes.size())
            piece += ',';
        if (i > 0 && line.size() - lineStart + piece.size() + 1 > kLineWidth) {
            line += "\\\r\n  ";
            lineStart = line.size() - 2;
        }
        line += piece;
    }
    return line;
}

std::string valueLine(const std::string& name, const RegistryValue& value) {
    std::string line = name.empty() ? "@=" : escapedQuoted(name) + "=";
    if (const auto* number = std::get_if<std::uint32_t>(&value)) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(*number));
        return line + "dword:" + digits;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (text->find_first_of("\r\n") == std::string::npos)
            return line + escapedQuoted(*text);
        return hexData(line, "hex(1):", utf16Bytes(*text));
    }
    return hexData(line, "hex:", std::get<RegistryBinary>(value));
}

// Reads the file line by line; what cannot be read is noted and left out.
class Parser {
public:
    explicit Parser(std::string_view bytes)
        : lines_(TextFile::splitLines(TextFile::decode(bytes))) {}

    RegFile::Parsed run() {
        std::size_t i = 0;
        while (i < lines_.size() && trimmed(lines_[i]).empty())
            ++i;
        if (i < lines_.size() && isHeader(trimmed(lines_[i])))
            ++i;
        else
            problem(i, "the file does not start with \"" + std::string(RegFile::kHeader) + "\"");
        for (; i < lines_.size(); ++i)
            readLine(i);
        return std::move(result_);
    }

private:
    static bool isHeader(std::string_view line) {
        return line == RegFile::kHeader || line == kOldHeader;
    }

    void problem(std::size_t line, const std::string& reason) {
        result_.problems.push_back("line " + std::to_string(line + 1) + ": " + reason);
    }

    void readLine(std::size_t& i) {
        const std::string_view line = trimmed(lines_[i]);
        if (line.empty() || line.front() == ';')
            return;
        if (line.front() == '[')
            return readKey(i, line);
        if (line.front() == '"' || line.front() == '@')
            return readValue(i);
        problem(i, "unreadable line");
    }

    void readKey(std::size_t i, std::string_view line) {
        key_.reset();
        if (line.back() != ']')
            return problem(i, "unreadable key line");
        const std::string_view path = line.substr(1, line.size() - 2);
        const bool underRoot =
            startsWithNoCase(path, "hkey_current_user") &&
            (path.size() == RegFile::kRoot.size() || path[RegFile::kRoot.size()] == '\\');
        if (!underRoot)
            return problem(i, "key \"" + std::string(path) + "\" is not below " +
                                  std::string(RegFile::kRoot));
        try {
            key_ = RegistryHive::normalisedKey(path.substr(RegFile::kRoot.size()));
        } catch (const std::invalid_argument& error) {
            // Its values are listed as standing outside a readable key.
            return problem(i, std::string("damaged key: ") + error.what());
        }
        result_.hive.createKey(*key_);
    }

    void readValue(std::size_t& i) {
        const std::size_t first = i;
        const std::string_view line = trimmed(lines_[i]);
        std::size_t pos = 1;
        std::string name;
        if (line.front() == '"') {
            pos = 0;
            const std::optional<std::string> quotedName = readQuoted(line, pos);
            if (!quotedName)
                return problem(first, "unreadable value name");
            name = *quotedName;
        }
        const std::string_view rest = trimmed(line.substr(pos));
        if (rest.empty() || rest.front() != '=')
            return problem(first, "value \"" + name + "\" has no \"=\"");
        std::string data(trimmed(rest.substr(1)));
        if (startsWithNoCase(data, "hex"))
            joinContinuationLines(data, i);
        if (!key_)
            return problem(first, "value \"" + name + "\" stands outside a readable key");
        std::string reason;
        const std::optional<RegistryValue> value = readData(data, reason);
        if (!value)
            return problem(first, "value \"" + name + "\": " + reason);
        result_.hive.setValue(*key_, name, *value);
    }

    void joinContinuationLines(std::string& data, std::size_t& i) {
        while (!data.empty() && data.back() == '\\' && i + 1 < lines_.size()) {
            data.pop_back();
            data += trimmed(lines_[++i]);
        }
    }

    static std::optional<RegistryValue> readData(std::string_view data, std::string& reason) {
        if (!data.empty() && data.front() == '"')
            return readStringData(data, reason);
        if (startsWithNoCase(data, "dword:")) {
            if (const auto number = hexNumber<std::uint32_t>(trimmed(data.substr(6)), 8))
                return *number;
            reason = "unreadable dword";
            return std::nullopt;
        }
        if (startsWithNoCase(data, "hex:") || startsWithNoCase(data, "hex(1):"))
            return readHexData(data, reason);
        reason = startsWithNoCase(data, "hex(") ? "value of an unknown type" : "unreadable data";
        return std::nullopt;
    }

    static std::optional<RegistryValue> readStringData(std::string_view data, std::string& reason) {
        std::size_t pos = 0;
        std::optional<std::string> text = readQuoted(data, pos);
        if (!text || !trimmed(data.substr(pos)).empty()) {
            reason = "unreadable text";
            return std::nullopt;
        }
        return std::move(*text);
    }

    static std::optional<RegistryValue> readHexData(std::string_view data, std::string& reason) {
        const bool isText = startsWithNoCase(data, "hex(1):");
        const std::optional<RegistryBinary> bytes = readHexBytes(data.substr(data.find(':') + 1));
        if (!bytes) {
            reason = "unreadable hex bytes";
            return std::nullopt;
        }
        if (!isText)
            return *bytes;
        if (std::optional<std::string> text = utf16Text(*bytes))
            return std::move(*text);
        reason = "text of an odd number of bytes";
        return std::nullopt;
    }

    std::vector<std::string> lines_;
    std::optional<std::string> key_;
    RegFile::Parsed result_;
};

} // namespace

RegFile::Parsed RegFile::parse(std::string_view bytes) {
    return Parser(bytes).run();
}

std::string RegFile::format(const RegistryHive& hive) {
    std::string out(kUtf8Bom);
    out += kHeader;
    out += "\r\n\r\n";
    for (const RegistryHive::Key* key : hive.keys()) {
        if (key->path.empty() && key->values.empty())
            continue;
        out += "[";
        out += kRoot;
        if (!key->path.empty())
            out += "\\" + key->path;
        out += "]\r\n";
        for (const auto& [name, value] : key->values)
            out += valueLine(name, value) + "\r\n";
        out += "\r\n";
    }
    return out;
}

} // namespace quellmar
