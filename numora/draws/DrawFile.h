#pragma once

#include "numora/draws/TZiehung.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numora {

// The draw file "Numora.dat" in the program folder: a plain sequence of
// 32-byte records, ascending by date. There is no in-memory copy: every
// operation reads it from the start and closes it before it returns.
//
// Every write replaces the file as a whole (temporary file, then a rename over
// it), so a failure at any point leaves either the old or the new file
// complete and never a half-written record.
class DrawFile {
public:
    static constexpr const char* kFileName = "Numora.dat";
    // Temporary file of the manual entry: the draw file's name with "~" appended.
    static constexpr const char* kEntryTemporary = "Numora.dat~";
    // Temporary file of the deletion.
    static constexpr const char* kDeletionTemporary = "Zahlen.da~";

    explicit DrawFile(std::filesystem::path programFolder);

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& folder() const { return folder_; }
    bool exists() const;
    // Creates or truncates the file to zero length.
    void createEmpty() const;

    // ZiehungsListe: every whole record in file order.
    std::vector<TZiehung> readAll() const;
    // Calls `visit` for each record in file order.
    template <class Visitor> void forEach(Visitor&& visit) const;

    // Writes `records` after the stored ones. Each new record repeats the
    // reserved bytes 23..31 of the newest stored record, as the old writers did
    // by filling their buffer from the file first.
    void append(std::vector<TZiehung> records) const;
    // Replaces the whole content by `records` through `temporaryName`.
    void rewrite(const std::vector<TZiehung>& records, const std::string& temporaryName) const;

    // The manual entry: after the newest draw it is appended; otherwise the file
    // is rewritten with the record inserted before the first later draw and any
    // record of the same date replaced. The numbers are sorted first.
    void storeEntry(TZiehung draw) const;
    // Removes every record of `day`; returns how many were removed.
    std::size_t removeDay(int day) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

} // namespace numora

#include "numora/draws/DrawFileReader.h"

template <class Visitor> void numora::DrawFile::forEach(Visitor&& visit) const {
    DrawFileReader reader(path_);
    while (auto draw = reader.next())
        visit(*draw);
}
