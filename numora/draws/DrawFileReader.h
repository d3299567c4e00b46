#pragma once

#include "numora/draws/TZiehung.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace numora {

// Reads the draw file record by record from its start. A partial record at the
// end (a size that is not a multiple of 32) is not a draw and is not returned;
// it is what a write cut short leaves, and the next change removes it.
class DrawFileReader {
public:
    // A whole record that holds no draw (see TZiehung::isValid).
    struct Damaged {
        std::size_t position = 0; // 0-based, counting every whole record
        TZiehung::Bytes bytes{};
    };

    // Throws quellmar::IoError naming the file when it cannot be opened.
    explicit DrawFileReader(const std::filesystem::path& file);
    ~DrawFileReader();
    DrawFileReader(const DrawFileReader&) = delete;
    DrawFileReader& operator=(const DrawFileReader&) = delete;

    // The next valid draw, or nothing at the end; damaged records on the way
    // are skipped and noted. Throws IoError on a read error.
    std::optional<TZiehung> next();
    // The next whole record, damaged or not: what a rewrite must carry over.
    std::optional<TZiehung> nextRecord();
    // The damaged records skipped so far.
    const std::vector<Damaged>& damaged() const { return damaged_; }

private:
    std::filesystem::path file_;
    std::FILE* stream_ = nullptr;
    std::size_t position_ = 0;
    std::vector<Damaged> damaged_;
};

} // namespace numora
