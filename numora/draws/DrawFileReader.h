#pragma once

#include "numora/draws/TZiehung.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace numora {

// Reads the draw file record by record from its start. A partial record at the
// end (a size that is not a multiple of 32) is not a draw and is not returned.
class DrawFileReader {
public:
    // Throws quellmar::IoError naming the file when it cannot be opened.
    explicit DrawFileReader(const std::filesystem::path& file);
    ~DrawFileReader();
    DrawFileReader(const DrawFileReader&) = delete;
    DrawFileReader& operator=(const DrawFileReader&) = delete;

    // The next record, or nothing at the end. Throws IoError on a read error.
    std::optional<TZiehung> next();

private:
    std::filesystem::path file_;
    std::FILE* stream_ = nullptr;
};

} // namespace numora
