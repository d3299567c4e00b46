#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quellmar {

// An input/output failure that ends an operation. The message names the file
// and the system's reason, so the user can act on it.
class IoError : public std::runtime_error {
public:
    IoError(const std::filesystem::path& file, const std::string& reason);

    // Builds the error from the current errno value.
    static IoError fromErrno(const std::filesystem::path& file, const std::string& action);

    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
};

} // namespace quellmar
