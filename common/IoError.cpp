#include "common/IoError.h"

#include <cerrno>
#include <cstring>

namespace quellmar {

IoError::IoError(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error(file.string() + ": " + reason), file_(file), reason_(reason) {}

IoError IoError::fromErrno(const std::filesystem::path& file, const std::string& action) {
    // errno is read first, before building the strings can change it. A zero code leaves the
    // action alone as the reason.
    const int code = errno;
    std::string reason = action;
    if (code != 0) {
        reason += ": ";
        reason += std::strerror(code);
    }
    return IoError(file, reason);
}

} // namespace quellmar
