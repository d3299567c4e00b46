#include "common/FormatError.h"

namespace quellmar {

FormatError::FormatError(const std::filesystem::path& file, std::size_t line, const std::string& reason)
    : std::runtime_error(file.string() + ", line " + std::to_string(line) + ": " + reason),
      file_(file), line_(line), reason_(reason) {}

} // namespace quellmar
