#pragma once

#include "numora/draws/DrawFileReader.h"
#include "numora/draws/TZiehung.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace numora {

// The draw file "Numora.dat" in the program folder: a plain sequence of
// 32-byte records, ascending by date. There is no in-memory copy: every
// operation reads it from the start and closes it before it returns.
//
// Every change holds the folder's lock (DrawFileLock) and reads the file anew
// under it, so two programs changing it at once both land. A rewrite replaces
// the file as a whole through a uniquely named temporary file; an append adds
// whole records in one write, and a record cut short by a crash is no draw to
// any reader and is removed by the next change. Either way an earlier draw is
// never lost.
class DrawFile {
public:
    static constexpr const char* kFileName = "Numora.dat";
    // Temporary file of the manual entry: the draw file's name with "~"
    // appended (and a unique ending, as every temporary file).
    static constexpr const char* kEntryTemporary = "Numora.dat~";
    // Temporary file of the deletion.
    static constexpr const char* kDeletionTemporary = "Zahlen.da~";

    using Damaged = DrawFileReader::Damaged;

    explicit DrawFile(std::filesystem::path programFolder);

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& folder() const { return folder_; }
    bool exists() const;
    // Creates or truncates the file to zero length.
    void createEmpty() const;
    // Creates the file empty when it is missing; throws IoError when
    // something else (a folder, a link) stands at its name.
    void createIfMissing() const;

    // ZiehungsListe: every valid draw in file order; damaged records are left out.
    std::vector<TZiehung> readAll() const;
    // Calls `visit` for each valid draw in file order.
    template <class Visitor> void forEach(Visitor&& visit) const;
    // Every whole record that holds no draw, with its position among all
    // whole records and its bytes.
    std::vector<Damaged> damagedRecords() const;

    // Writes those of `records` that are later than the newest stored draw
    // after the stored ones, in one write, flushed to disk; returns how many.
    // Records of a day already stored are left out, because another program
    // stored that day meanwhile. Each new record repeats the reserved bytes
    // 23..31 of the newest stored record, as the old writers did by filling
    // their buffer from the file first.
    std::size_t append(std::vector<TZiehung> records) const;
    // Replaces the whole content by `records` through a temporary file named
    // `temporaryName` with a unique ending.
    void rewrite(const std::vector<TZiehung>& records, const std::string& temporaryName) const;
    // Re-reads every whole record (damaged ones too) under the lock, and
    // rewrites the file with what `change` makes of them.
    void change(const std::function<std::vector<TZiehung>(std::vector<TZiehung>)>& change,
                const std::string& temporaryName) const;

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

template <class Visitor> void numora::DrawFile::forEach(Visitor&& visit) const {
    DrawFileReader reader(path_);
    while (auto draw = reader.next())
        visit(*draw);
}
