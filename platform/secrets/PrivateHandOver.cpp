/*
 * Writes a secret into a new file from mkostemp and returns its path; the receiver opens the named
 * file without following links, checks through fstat on the open descriptor that it is a regular
 * file of this user, closed to group and others and no larger than kLargest, reads it and, for a
 * hand-over, unlinks it. receiveFromEnvironment takes the name from kVariable, removes the
 * variable and accepts only a name of write()'s pattern in the hand-over folder. Refusals are the
 * file name followed by a German reason.
 */
#include "platform/secrets/PrivateHandOver.h"

#include "common/FileDescriptor.h"
#include "common/IoError.h"
#include "platform/secrets/DumpProtection.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quellmar {

namespace {

constexpr std::string_view kNameStem = "klickrun-text2-";
constexpr std::size_t kUniqueLength = 6; // mkostemp's "XXXXXX"

using Descriptor = quellmar::FileDescriptor;

// Short writes are continued and EINTR retried; a write of 0 bytes counts as failure so the loop
// cannot spin.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Why the file is no private hand-over of this user, or nothing when it is one.
std::optional<std::string> refusalOf(const struct stat& status) {
    // Checked on the opened descriptor, so the file judged is the one that is read.
    if (!S_ISREG(status.st_mode))
        return "ist keine gewöhnliche Datei";
    if (status.st_uid != ::geteuid())
        return "gehört einem anderen Benutzer";
    // Any group or other bit refuses: 0640 and 0604 fail, 0600 and 0400 pass.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return "ist auch für andere les- oder schreibbar";
    if (static_cast<std::size_t>(status.st_size) > PrivateHandOver::kLargest)
        return "ist größer als " + std::to_string(PrivateHandOver::kLargest) + " Bytes";
    return std::nullopt;
}

std::string reasonOfOpenFailure(int error) {
    // O_NOFOLLOW fails with ELOOP on a link; some systems report EMLINK instead.
    if (error == ELOOP || error == EMLINK)
        return "ist ein symbolischer Verweis";
    if (error == ENOENT)
        return "ist nicht (mehr) vorhanden";
    return std::string("lässt sich nicht öffnen: ") + std::strerror(error);
}

HandOverReceipt refused(const std::filesystem::path& file, const std::string& reason) {
    return {HandOverReceipt::Outcome::Refused, {}, file.string() + " " + reason};
}

// The size may grow after fstat, so the cap is kept while reading: exactly kLargest bytes pass,
// one more is refused. An empty file gives an empty text.
std::optional<std::string> readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > PrivateHandOver::kLargest)
            return std::nullopt;
    }
}

} // namespace

// An empty or non-folder XDG_RUNTIME_DIR is ignored; the error_code overloads do not throw, and a
// failing temp_directory_path gives an empty path.
std::filesystem::path PrivateHandOver::defaultFolder() {
    std::error_code error;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        if (*runtime && std::filesystem::is_directory(runtime, error))
            return runtime;
    return std::filesystem::temp_directory_path(error);
}

std::filesystem::path PrivateHandOver::write(const std::string& secret,
                                             const std::filesystem::path& folder) {
    // Its result is not checked; the secret is written either way.
    DumpProtection::secretHeld();
    std::string name = (folder / (std::string(kNameStem) + "XXXXXX")).string();
    // mkostemp replaces the XXXXXX in place, so it needs a writable, NUL-terminated copy, and the
    // file's real name is read back from it.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    // mkstemp creates the file exclusively with mode 0600.
    Descriptor fd(::mkostemp(buffer.data(), O_CLOEXEC));
    const std::filesystem::path file(buffer.data());
    if (fd.get() < 0)
        throw IoError::fromErrno(folder, "create a private file in");
    if (!writeAll(fd.get(), secret)) {
        // The error is taken before unlink() so it reports the write's errno.
        const IoError error = IoError::fromErrno(file, "write");
        ::unlink(file.c_str());
        throw error;
    }
    return file;
}

std::optional<std::string> PrivateHandOver::take(const std::filesystem::path& file) {
    return receive(file).taken();
}

std::optional<std::string> PrivateHandOver::takeFromEnvironment() {
    return receiveFromEnvironment().taken();
}

HandOverReceipt PrivateHandOver::receive(const std::filesystem::path& file) {
    HandOverReceipt receipt = readPrivate(file);
    // Only a taken file is deleted; a refused one stays for its owner.
    if (receipt.outcome == HandOverReceipt::Outcome::Taken)
        ::unlink(file.c_str());
    return receipt;
}

HandOverReceipt PrivateHandOver::readPrivate(const std::filesystem::path& file) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the regular-file check then
    // refuses it.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return refused(file, reasonOfOpenFailure(errno));
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        return refused(file, std::string("lässt sich nicht prüfen: ") + std::strerror(errno));
    if (const std::optional<std::string> reason = refusalOf(status))
        return refused(file, *reason);
    // The secret is about to be in this program's memory.
    DumpProtection::secretHeld();
    std::optional<std::string> text = readAll(fd.get());
    if (!text)
        return refused(file, "lässt sich nicht ganz lesen");
    return {HandOverReceipt::Outcome::Taken, std::move(*text), {}};
}

HandOverReceipt PrivateHandOver::receiveFromEnvironment(const std::filesystem::path& folder) {
    const char* named = std::getenv(kVariable);
    if (!named)
        return {};
    // The name is copied before unsetenv(), which may free the string getenv returned; the
    // variable goes even when the file is then refused.
    const std::filesystem::path file(named);
    ::unsetenv(kVariable);
    // The variable may name any file of the user's: only a hand-over is read and deleted.
    if (!isHandOverFile(file, folder))
        return refused(file, "ist keine Passwortübergabe (" + std::string(kNameStem) +
                                 "… in " + folder.string() + ")");
    return receive(file);
}

// weakly_canonical resolves links in the part of each path that exists, so a file reached through
// another path to the same folder still matches.
bool PrivateHandOver::isHandOverFile(const std::filesystem::path& file,
                                     const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::weakly_canonical(file, error).parent_path();
    if (error || parent != std::filesystem::weakly_canonical(folder, error) || error)
        return false;
    const std::string name = file.filename().string();
    // The name must be the stem plus exactly six ASCII letters or digits, as write() leaves it.
    if (name.size() != kNameStem.size() + kUniqueLength || !name.starts_with(kNameStem))
        return false;
    for (char c : name.substr(kNameStem.size()))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

void PrivateHandOver::removeLeftovers(const std::filesystem::path& folder) {
    std::error_code error;
    // If the folder cannot be opened the error_code overload yields an empty range and nothing is
    // removed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        struct stat status {};
        const std::filesystem::path file = entry.path();
        // lstat judges the entry itself, not a link's target: only regular files of this user are
        // unlinked.
        if (isHandOverFile(file, folder) && ::lstat(file.c_str(), &status) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlink(file.c_str());
    }
}

} // namespace quellmar
