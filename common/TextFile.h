#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmar {

// The programs' text files: written in Windows-1252 with CR LF line ends, so
// files move between old and new installations; read as UTF-16 or UTF-8 when
// they carry a byte-order mark, as UTF-8 when they are valid UTF-8, else as
// Windows-1252. Inside the program every text is UTF-8.
class TextFile {
public:
    // Whole file as UTF-8 text. Throws IoError when it cannot be read.
    static std::string read(const std::filesystem::path& file);
    // As read(), but of the file's first `bytes` bytes at most plus one more
    // (so the caller sees that it was cut); a character cut in two is dropped.
    static std::string readStart(const std::filesystem::path& file, std::size_t bytes);
    // Lines of the file (CR LF, LF or CR end a line; a last line without an end counts).
    static std::vector<std::string> readLines(const std::filesystem::path& file);
    // Writes the lines in Windows-1252, each ended by CR LF, replacing the file atomically.
    // A file that did not exist gets `newFileMode` when given (0666 less the umask without).
    static void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                           std::optional<unsigned> newFileMode = std::nullopt);
    // Adds one line at the end of the file (created when missing), in the file's own
    // encoding so that its earlier lines stay readable, after a line break when the
    // last line has none. One write at the end of the file: the earlier lines are
    // never rewritten, and a crash can lose at most the line being added.
    // A file it creates gets `newFileMode` less the umask.
    static void appendLine(const std::filesystem::path& file, std::string_view line,
                           unsigned newFileMode = 0666);
    // The same for files of the user's own in folders others may write into
    // (see PrivateFile): a link or another user's file is refused, a new file
    // is readable by the user alone, and a replaced one keeps only its
    // owner's permissions.
    static void writePrivateLines(const std::filesystem::path& file,
                                  const std::vector<std::string>& lines);
    static void appendPrivateLine(const std::filesystem::path& file, std::string_view line);

    static std::string decode(std::string_view bytes);
    static std::vector<std::string> splitLines(std::string_view text);
    static bool isValidUtf8(std::string_view bytes);
    static std::string windows1252ToUtf8(std::string_view bytes);
    // Characters that Windows-1252 cannot hold become '?'.
    static std::string utf8ToWindows1252(std::string_view text);
    static std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);
};

} // namespace quellmar
