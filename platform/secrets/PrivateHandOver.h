#pragma once

#include "platform/secrets/HandOverReceipt.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quellmar {

// Hands a secret (the portal password) from one program to another that it
// starts, without putting it on the command line where every user of the
// machine can read it: the secret goes into a new file that only the user
// can read (mode 0600), preferably in the user's private runtime folder, and
// the started program learns the file's name from an environment variable,
// reads the file and deletes it. Both programs mark themselves not dumpable
// (DumpProtection) once they hold the secret.
class PrivateHandOver {
public:
    static constexpr const char* kVariable = "KLICKRUN_TEXT2_FILE";
    // A password of a few dozen bytes; anything larger is no hand-over.
    static constexpr std::size_t kLargest = 64 * 1024;

    // $XDG_RUNTIME_DIR when it is set and a folder, else the system's
    // temporary folder (the file's own mode keeps others out there).
    static std::filesystem::path defaultFolder();
    // Creates a new file exclusively, with mode 0600, holding `secret`.
    // Throws IoError.
    static std::filesystem::path write(const std::string& secret,
                                       const std::filesystem::path& folder = defaultFolder());
    // The file's content, and the file is deleted. Nothing (and the file
    // stays) when it is no regular file of this user, others may read or
    // write it, it is a link, or it is too large.
    static std::optional<std::string> take(const std::filesystem::path& file);
    // take() of the file named by kVariable, which is then removed from the
    // environment so that programs started later do not look for it.
    static std::optional<std::string> takeFromEnvironment();
    // As take(), saying why a file is refused (in the program's own words,
    // naming the file), so the receiver can tell its user.
    static HandOverReceipt receive(const std::filesystem::path& file);
    // The same rules for a file of the user's own that stays in place (a
    // password file that a scheduled run reads every morning).
    static HandOverReceipt readPrivate(const std::filesystem::path& file);
    // As takeFromEnvironment(); NotOffered when the variable is not set. Only
    // a file of the hand-over's own name in the hand-over folder is taken:
    // any other file the variable names is refused and stays.
    static HandOverReceipt receiveFromEnvironment(const std::filesystem::path& folder =
                                                      defaultFolder());
    // Whether `file` has the name write() gives, in `folder`.
    static bool isHandOverFile(const std::filesystem::path& file,
                               const std::filesystem::path& folder = defaultFolder());
    // Removes the user's hand-over files in `folder` that were never taken
    // (a program that ended before its receiver took them).
    static void removeLeftovers(const std::filesystem::path& folder = defaultFolder());
};

} // namespace quellmar
