#pragma once

#include <filesystem>
#include <string_view>

namespace quellmar {

// Files of the user's own in folders that other users may write into (/tmp,
// a shared folder): a name there may be a symbolic link or a file that
// another user prepared, through which a write would land in that user's
// file or where that user reads it. Such a name is refused with an IoError
// naming the file: a link of another user is never followed (one the user
// made is, to a file of the user's own), a file of another owner never
// opened for writing.
class PrivateFile {
public:
    // Opens the file with `flags` (O_RDWR, O_APPEND, O_TRUNC ...), creating
    // it readable by the user alone when missing; refuses another user's
    // link, anything but a regular file and a file of another owner. The
    // caller closes it.
    static int open(const std::filesystem::path& file, int flags);
    // The same check for a name that is about to be replaced: a missing name
    // passes; the answer is the mode that the replacement gets, the old
    // file's permissions for its owner alone (0600 for a new file).
    static unsigned replacementMode(const std::filesystem::path& file);
    // Writes `bytes` as the whole file, which is readable by the user alone afterwards.
    static void write(const std::filesystem::path& file, std::string_view bytes);
    // Adds `bytes` at the end (one write); a new file is readable by the user alone.
    static void append(const std::filesystem::path& file, std::string_view bytes);
};

} // namespace quellmar
