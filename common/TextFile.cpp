/*
 * Reads text files in any of four encodings into UTF-8 and writes lines back with CRLF breaks.
 * Reading takes the raw bytes through readBytes. decode then picks the encoding from a byte-order
 * mark, keeps valid UTF-8 as it is, and treats anything else as Windows-1252; splitLines cuts the
 * result at CR, LF or CRLF. Whole-file writes convert every line to Windows-1252 and hand the
 * content to AtomicFile. Appending goes through AppendTarget, which reads the file's mark and last
 * character once and encodes the new text to match, so earlier lines keep decoding the same way.
 */
#include "common/TextFile.h"

#include "common/AtomicFile.h"
#include "common/IoError.h"
#include "common/PrivateFile.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quellmar {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; 0 where the byte is unassigned.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Encodes one code point as 1 to 4 UTF-8 bytes, with the length chosen by its range. For example,
// U+00E9 gives 0xC3 (0xC0|0x03) and 0xA9 (0x80|0x29).
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; returns its length, 0 when it is malformed.
std::size_t decodeUtf8At(std::string_view s, std::size_t pos, char32_t& cp) {
    // pos must be below s.size(), because the lead byte is read without a check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // The lead byte's free bits start the code point, and minimum is the smallest value that
        // needs this many bytes.
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut by the end of the view counts as malformed; holdsUtf8Text relies on this to
    // carry it into the next piece.
    if (pos + length > s.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogates. For example, C0 80 decodes to
    // 0, which is below the minimum 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

// Reads the whole file, or at most `limit` bytes when a limit is given; the maximum size_t stands
// for no limit.
std::string readBytes(const std::filesystem::path& file,
                      std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    // errno is cleared so that a failure without a system reason does not report an older one.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw IoError::fromErrno(file, "cannot open the file");
    std::string bytes;
    try {
        if (limit == std::numeric_limits<std::size_t>::max()) {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            bytes.resize(limit);
            in.read(bytes.data(), static_cast<std::streamsize>(limit));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
            // A read that stops at the file's end sets eofbit and failbit. Clearing them leaves
            // badbit, checked below, as the only sign of a real read error.
            in.clear(in.rdstate() & ~(std::ios::failbit | std::ios::eofbit));
        }
    } catch (const std::ios_base::failure&) {
        // The stream reports a read error (a folder, a device failing) by throwing.
        throw IoError::fromErrno(file, "cannot read the file");
    }
    if (in.bad())
        throw IoError::fromErrno(file, "cannot read the file");
    return bytes;
}

bool isAscii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// UTF-16 code units of a UTF-8 text; malformed bytes become U+FFFD.
std::vector<char32_t> utf8ToUtf16(std::string_view text) {
    std::vector<char32_t> units;
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = decodeUtf8At(text, pos, cp);
        // A malformed byte is skipped alone, so it costs one U+FFFD and decoding resumes at the
        // next byte.
        pos += length == 0 ? 1 : length;
        if (length == 0)
            cp = 0xFFFD;
        // Code points above U+FFFF become a surrogate pair. For U+1F600, 0xF600 >> 10 = 0x3D gives
        // 0xD83D and 0xF600 & 0x3FF = 0x200 gives 0xDE00.
        if (cp >= 0x10000) {
            units.push_back(0xD800 + ((cp - 0x10000) >> 10));
            units.push_back(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            units.push_back(cp);
        }
    }
    return units;
}

// Writes each UTF-16 unit as two bytes in the requested order, without a byte-order mark. For
// example, U+00E9 is E9 00 little-endian and 00 E9 big-endian.
std::string utf16Bytes(std::string_view text, bool bigEndian) {
    std::string bytes;
    for (char32_t unit : utf8ToUtf16(text)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A text file opened for adding lines at its end. Its earlier bytes are only
// read, never rewritten: each addition is one write at the end of the file.
class AppendTarget {
public:
    // With a mode, the file is opened directly and created with that mode, narrowed by the umask;
    // without one, PrivateFile::open applies its ownership checks. The first three bytes then set
    // the encoding: a UTF-16 mark, the UTF-8 mark, or else the Windows1252 default.
    AppendTarget(const std::filesystem::path& file, std::optional<unsigned> newFileMode)
        : file_(file) {
        errno = 0;
        if (newFileMode)
            fd_ = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, *newFileMode);
        else
            fd_ = PrivateFile::open(file, O_RDWR | O_APPEND);
        if (fd_ < 0)
            throw IoError::fromErrno(file, "cannot open the file to add a line");
        struct stat status {};
        if (::fstat(fd_, &status) != 0) {
            const IoError error = IoError::fromErrno(file, "cannot read the file");
            ::close(fd_);
            throw error;
        }
        // The size is taken once, so later checks see the file as it was at opening, while
        // O_APPEND still puts each write at the real end.
        size_ = status.st_size;
        // A file shorter than three bytes returns fewer bytes, so only the two-byte marks can
        // match it.
        const std::string head = readAt(0, 3);
        if (head.starts_with("\xFF\xFE"))
            encoding_ = Encoding::Utf16LittleEndian, start_ = 2;
        else if (head.starts_with("\xFE\xFF"))
            encoding_ = Encoding::Utf16BigEndian, start_ = 2;
        else if (head == "\xEF\xBB\xBF")
            encoding_ = Encoding::Utf8, start_ = 3;
    }
    // Closes only when append has not already taken and closed the descriptor.
    ~AppendTarget() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    AppendTarget(const AppendTarget&) = delete;
    AppendTarget& operator=(const AppendTarget&) = delete;

    // False when the text of the file does not end with CR or LF.
    bool endsWithLineBreak() const {
        const off_t length = size_ - start_;
        if (isUtf16()) {
            // An odd last byte is not a whole unit and is ignored.
            const off_t units = length / 2;
            // A file with no text needs no break before the new line.
            if (units == 0)
                return true;
            const std::string unit = readAt(start_ + (units - 1) * 2, 2);
            const char low = encoding_ == Encoding::Utf16LittleEndian ? unit[0] : unit[1];
            const char high = encoding_ == Encoding::Utf16LittleEndian ? unit[1] : unit[0];
            // A line break unit has a zero high byte. For example, LF in little-endian is 0A 00,
            // with the low byte in unit[0].
            return high == 0 && (low == '\n' || low == '\r');
        }
        if (length == 0)
            return true;
        const char last = readAt(size_ - 1, 1).front();
        return last == '\n' || last == '\r';
    }

    // `text` in the file's own encoding, so that its earlier lines stay readable.
    std::string encode(std::string_view text) const {
        if (isUtf16())
            return utf16Bytes(text, encoding_ == Encoding::Utf16BigEndian);
        // ASCII is the same in both encodings: only then is the whole file looked at.
        if (encoding_ == Encoding::Utf8 || (!isAscii(text) && holdsUtf8Text()))
            return std::string(text);
        // Reached for ASCII text, or for a file without a mark that is empty, all ASCII or not
        // valid UTF-8. Characters without a Windows-1252 byte become '?'.
        return TextFile::utf8ToWindows1252(text);
    }

    // Writes all the bytes, retrying after a signal and after partial writes, then closes the
    // descriptor. Since it takes the descriptor, it can be called only once per object.
    void append(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw IoError::fromErrno(file_, "cannot add the line to the file");
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        // fd_ becomes -1 before the close, so the destructor never closes it a second time, even
        // when close fails.
        const int fd = std::exchange(fd_, -1);
        errno = 0;
        // close is checked because it can report an error from the earlier writes.
        if (::close(fd) != 0)
            throw IoError::fromErrno(file_, "cannot add the line to the file");
    }

private:
    enum class Encoding { Windows1252, Utf8, Utf16LittleEndian, Utf16BigEndian };

    bool isUtf16() const {
        return encoding_ == Encoding::Utf16LittleEndian || encoding_ == Encoding::Utf16BigEndian;
    }

    // Up to `count` bytes from `offset`; fewer at the end of the file.
    std::string readAt(off_t offset, std::size_t count) const {
        std::string bytes(count, '\0');
        std::size_t done = 0;
        while (done < count) {
            const ssize_t got =
                ::pread(fd_, bytes.data() + done, count - done, offset + static_cast<off_t>(done));
            // Retries after a signal; a zero return marks the end of the file, so fewer bytes come
            // back.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw IoError::fromErrno(file_, "cannot read the file");
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        return bytes;
    }

    // As the file is read back: UTF-8 when all of it is valid UTF-8 with at
    // least one character beyond ASCII. Read in pieces, so a long log costs
    // no memory; a character cut by the end of a piece is completed by the next.
    bool holdsUtf8Text() const {
        constexpr std::size_t kPiece = 1 << 20;
        constexpr std::size_t kLongestSequence = 4;
        std::string carried;
        bool beyondAscii = false;
        // Each piece begins with the bytes carried from the previous one: at most three, the head
        // of a sequence that the end of that piece cut.
        for (off_t offset = 0; offset < size_; offset += static_cast<off_t>(kPiece)) {
            const std::string bytes = carried + readAt(offset, kPiece);
            const bool lastPiece = offset + static_cast<off_t>(kPiece) >= size_;
            std::size_t pos = 0;
            char32_t cp = 0;
            while (pos < bytes.size()) {
                if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
                    ++pos; // most of a log: no need to decode
                    continue;
                }
                const std::size_t length = decodeUtf8At(bytes, pos, cp);
                // A malformed sequence counts as cut only when fewer than four bytes remain and
                // more of the file follows; otherwise the file is not UTF-8. For example, a piece
                // ending in the first two bytes of a three-byte sequence carries them forward.
                if (length == 0 && (lastPiece || bytes.size() - pos >= kLongestSequence))
                    return false;
                if (length == 0)
                    break;
                beyondAscii = true;
                pos += length;
            }
            carried = bytes.substr(pos);
        }
        return beyondAscii;
    }

    std::filesystem::path file_;
    int fd_ = -1;
    // The file size at opening; no offset beyond it is read.
    off_t size_ = 0;
    off_t start_ = 0; // behind the byte-order mark
    // Windows1252 stands for a file without a mark; for such a file, encode asks holdsUtf8Text
    // whether it holds UTF-8.
    Encoding encoding_ = Encoding::Windows1252;
};

} // namespace

// Decodes the whole file into UTF-8, with decode choosing the encoding.
std::string TextFile::read(const std::filesystem::path& file) {
    return decode(readBytes(file));
}

std::string TextFile::readStart(const std::filesystem::path& file, std::size_t bytes) {
    // Reads up to four extra bytes, the longest UTF-8 sequence, so that a character cut near
    // `bytes` can be found.
    std::string start = readBytes(file, bytes + 4);
    if (start.size() > bytes) {
        // A UTF-8 character cut at the end would make the whole start read as Windows-1252.
        std::size_t lead = start.size();
        // Walks back over continuation bytes (10xxxxxx), and cuts before a lead byte (0xC0 or
        // above) that comes before them. For example, 14 bytes ending in E2 82 stop at the E2 at
        // index 12 and keep 12 bytes. The kept start can run a few bytes beyond `bytes`.
        while (lead > 0 && (static_cast<unsigned char>(start[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0 && static_cast<unsigned char>(start[lead - 1]) >= 0xC0)
            start.resize(lead - 1);
    }
    return decode(start);
}

// Returns the lines without their line breaks.
std::vector<std::string> TextFile::readLines(const std::filesystem::path& file) {
    return splitLines(read(file));
}

namespace {

// Without a mode the file is one of the user's own (PrivateFile).
void appendTo(const std::filesystem::path& file, std::string_view line,
              std::optional<unsigned> newFileMode) {
    AppendTarget target(file, newFileMode);
    std::string added;
    // The text is opened and written once: a leading CRLF when the last line is unfinished, then
    // the line and its CRLF, all encoded together. For example, a file holding "x" gets
    // "\r\nline\r\n".
    if (!target.endsWithLineBreak())
        added = "\r\n";
    added.append(line).append("\r\n");
    target.append(target.encode(added));
}

// Every line, the last one included, ends with CRLF, and characters outside Windows-1252 become
// '?'. An empty list gives empty content.
std::string windows1252Lines(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += TextFile::utf8ToWindows1252(line);
        content += "\r\n";
    }
    return content;
}

} // namespace

void TextFile::writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          std::optional<unsigned> newFileMode) {
    const std::string content = windows1252Lines(lines);
    AtomicFile::Options options;
    std::error_code ignored;
    // The mode is given only for a file that does not exist yet. An error while checking makes
    // exists return false, so the mode is given then too.
    if (newFileMode && !std::filesystem::exists(file, ignored))
        options.mode = *newFileMode;
    AtomicFile::write(file, content, options);
}

// newFileMode takes effect only when the append creates the file.
void TextFile::appendLine(const std::filesystem::path& file, std::string_view line,
                          unsigned newFileMode) {
    appendTo(file, line, newFileMode);
}

// Goes through PrivateFile::open, which refuses another user's link or file.
void TextFile::appendPrivateLine(const std::filesystem::path& file, std::string_view line) {
    appendTo(file, line, std::nullopt);
}

// replacementMode runs first, so another user's link or file throws before anything is written.
void TextFile::writePrivateLines(const std::filesystem::path& file,
                                 const std::vector<std::string>& lines) {
    AtomicFile::Options options;
    // The temporary file is created readable by the user alone and keeps that.
    options.mode = PrivateFile::replacementMode(file);
    AtomicFile::write(file, windows1252Lines(lines), options);
}

// The checks run in order: the UTF-8 mark (stripped), the little-endian and then the big-endian
// UTF-16 marks, valid UTF-8 without a mark, and Windows-1252 for anything else. Empty input is
// valid UTF-8 and stays empty.
std::string TextFile::decode(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(bytes.substr(3));
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE")
        return utf16ToUtf8(bytes.substr(2), false);
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF")
        return utf16ToUtf8(bytes.substr(2), true);
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return windows1252ToUtf8(bytes);
}

// CR, LF and CRLF each end a line, and a break at the very end adds no empty line. For example,
// "a\r\nb\n\nc" gives "a", "b", "" and "c".
std::vector<std::string> TextFile::splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // CRLF counts as one break, so its LF is skipped.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

// Every sequence must decode, so a sequence cut at the end makes the result false; empty input is
// valid.
bool TextFile::isValidUtf8(std::string_view bytes) {
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = decodeUtf8At(bytes, pos, cp);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::string TextFile::windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Bytes at 0x80 and above take two or three UTF-8 bytes; the reserve is only an estimate, and
    // the string grows when needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t cp = byte;
        // Only 0x80..0x9F go through the table, and an unassigned entry keeps the byte's own value
        // as the code point. 0xA0..0xFF map to the same code point.
        if (byte >= 0x80 && byte < 0xA0)
            cp = kHighControls[byte - 0x80] ? kHighControls[byte - 0x80] : byte;
        appendUtf8(out, cp);
    }
    return out;
}

std::string TextFile::utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = decodeUtf8At(text, pos, cp);
        // A malformed byte gives one '?', and decoding resumes at the next byte.
        if (length == 0) {
            out += '?';
            ++pos;
            continue;
        }
        pos += length;
        // ASCII and U+00A0..U+00FF have the same byte value in both encodings.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        // A reverse lookup in the 32-entry table, where the index plus 0x80 is the byte; '?' stays
        // when nothing matches.
        for (std::size_t i = 0; i < kHighControls.size(); ++i)
            if (kHighControls[i] == cp)
                mapped = static_cast<char>(0x80 + i);
        out += mapped;
    }
    return out;
}

std::string TextFile::utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8) | b : (b << 8) | a;
    };
    // An odd trailing byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        // A high surrogate followed by a low one combines. For example, D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // A surrogate left without its partner becomes U+FFFD.
        if (unit >= 0xD800 && unit < 0xE000)
            unit = 0xFFFD;
        appendUtf8(out, unit);
    }
    return out;
}

} // namespace quellmar
