/*
 * Reads and changes the binary draw file, a sequence of fixed-size TZiehung records in the program
 * folder. Every writing method except createIfMissing holds a lock on the folder for its whole
 * run. append adds records in place after the last whole record. rewrite, storeEntry and removeDay
 * go through change, which reads every whole record, passes them to a function and atomically
 * replaces the file with the result, under the temporary name the caller gives.
 */
#include "numora/draws/DrawFile.h"

#include "common/AtomicFile.h"
#include "common/FileLock.h"
#include "common/IoError.h"
#include "common/RecordFile.h"

#include <cerrno>
#include <cstdio>
#include <optional>

namespace numora {

namespace {

std::string serialiseAll(const std::vector<TZiehung>& records) {
    std::string content;
    // Records are written back to back with no header, kSize bytes each.
    content.reserve(records.size() * TZiehung::kSize);
    for (const TZiehung& record : records) {
        const TZiehung::Bytes bytes = record.serialise();
        content.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return content;
}

// Every whole record, damaged or not; a missing file holds none.
std::vector<TZiehung> wholeRecords(const std::filesystem::path& file) {
    std::vector<TZiehung> records;
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ignored)))
        return records;
    DrawFileReader reader(file);
    // Damaged records are included too, so a change through this list keeps them in the file.
    while (auto record = reader.nextRecord())
        records.push_back(*record);
    return records;
}

// Every change of the draw file holds this lock on the program folder; a lock
// file would leave a stray file beside the draws.
quellmar::FileLock lockFolder(const std::filesystem::path& folder) {
    return quellmar::FileLock(folder, "the draw file is being changed by another program");
}

} // namespace

DrawFile::DrawFile(std::filesystem::path programFolder)
    : folder_(std::move(programFolder)), path_(folder_ / kFileName) {}

bool DrawFile::exists() const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path_, ignored);
}

void DrawFile::createEmpty() const {
    const quellmar::FileLock lock = lockFolder(folder_);
    // errno is cleared so that fromErrno reports only this call's failure; "wb" truncates an
    // existing file to nothing, which is why the lock is taken.
    errno = 0;
    std::FILE* stream = std::fopen(path_.c_str(), "wb");
    if (!stream || std::fclose(stream) != 0)
        throw quellmar::IoError::fromErrno(path_, "cannot create the draw file");
}

void DrawFile::createIfMissing() const {
    std::error_code ignored;
    const auto status = std::filesystem::symlink_status(path_, ignored);
    if (std::filesystem::is_regular_file(status))
        return;
    // A directory or a link at the path is not replaced; the caller gets an IoError instead.
    if (std::filesystem::exists(status))
        throw quellmar::IoError(path_, "is not a file");
    // Creating without truncating needs no lock: a file another program
    // created in the meantime is left as it is.
    quellmar::RecordFile(path_, TZiehung::kSize);
}

std::vector<TZiehung> DrawFile::readAll() const {
    std::vector<TZiehung> records;
    forEach([&](const TZiehung& draw) { records.push_back(draw); });
    return records;
}

std::vector<DrawFile::Damaged> DrawFile::damagedRecords() const {
    DrawFileReader reader(path_);
    // Reading to the end lets the reader see every record before damaged() is asked.
    while (reader.next()) {
    }
    return reader.damaged();
}

std::size_t DrawFile::append(std::vector<TZiehung> records) const {
    const quellmar::FileLock lock = lockFolder(folder_);
    quellmar::RecordFile target(path_, TZiehung::kSize);
    const std::uint64_t count = target.wholeRecords();
    std::array<std::uint8_t, 9> reserved{};
    std::optional<int> newestDay;
    if (count > 0) {
        const std::string bytes = target.record(count - 1);
        const TZiehung last =
            TZiehung::deserialise(reinterpret_cast<const std::uint8_t*>(bytes.data()));
        // The reserved bytes of the last stored record are carried onto every appended record;
        // with an empty file they stay zero.
        reserved = last.Frei23;
        if (last.isValid())
            newestDay = last.day();
    }
    std::vector<TZiehung> added;
    for (TZiehung& record : records) {
        // Only draws later than the newest valid stored draw are added: with newest day 40000,
        // days 39998, 40000 and 40002 add one record. An empty file or an invalid last record lets
        // every draw through.
        if (newestDay && record.day() <= *newestDay)
            continue;
        record.Frei23 = reserved;
        added.push_back(record);
    }
    if (!added.empty())
        target.appendAfter(count, serialiseAll(added));
    return added.size();
}

void DrawFile::rewrite(const std::vector<TZiehung>& records,
                       const std::string& temporaryName) const {
    // The stored records are ignored and replaced by the given ones.
    change([&](const std::vector<TZiehung>&) { return records; }, temporaryName);
}

void DrawFile::change(const std::function<std::vector<TZiehung>(std::vector<TZiehung>)>& change,
                      const std::string& temporaryName) const {
    // The lock covers both the read and the write, so no other change can come in between.
    const quellmar::FileLock lock = lockFolder(folder_);
    const std::vector<TZiehung> changed = change(wholeRecords(path_));
    quellmar::AtomicFile::Options options;
    options.temporaryStem = temporaryName;
    quellmar::AtomicFile::write(path_, serialiseAll(changed), options);
}

void DrawFile::storeEntry(TZiehung draw) const {
    draw.sortNumbers();
    change(
        [&](const std::vector<TZiehung>& stored) {
            std::vector<TZiehung> all;
            all.reserve(stored.size() + 1);
            bool inserted = false;
            for (const TZiehung& record : stored) {
                // The new draw goes before the first record of its date or later, and every record
                // of the same date is dropped: stored 100, 102 and 105 with a new 102 give 100,
                // the new draw, then 105.
                if (!inserted && record.Datum >= draw.Datum) {
                    all.push_back(draw);
                    inserted = true;
                }
                if (record.Datum != draw.Datum)
                    all.push_back(record);
            }
            if (!inserted)
                all.push_back(draw);
            return all;
        },
        kEntryTemporary);
}

std::size_t DrawFile::removeDay(int day) const {
    std::size_t removed = 0;
    change(
        [&](const std::vector<TZiehung>& stored) {
            std::vector<TZiehung> kept;
            kept.reserve(stored.size());
            for (const TZiehung& record : stored)
                if (record.day() != day)
                    kept.push_back(record);
            // The count goes out through the captured variable, because change returns nothing.
            removed = stored.size() - kept.size();
            return kept;
        },
        kDeletionTemporary);
    return removed;
}

} // namespace numora
