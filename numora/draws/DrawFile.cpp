#include "numora/draws/DrawFile.h"

#include "common/AtomicFile.h"
#include "common/IoError.h"

#include <cerrno>
#include <cstdio>

namespace numora {

namespace {

std::string serialiseAll(const std::vector<TZiehung>& records) {
    std::string content;
    content.reserve(records.size() * TZiehung::kSize);
    for (const TZiehung& record : records) {
        const TZiehung::Bytes bytes = record.serialise();
        content.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return content;
}

} // namespace

DrawFile::DrawFile(std::filesystem::path programFolder)
    : folder_(std::move(programFolder)), path_(folder_ / kFileName) {}

bool DrawFile::exists() const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path_, ignored);
}

void DrawFile::createEmpty() const {
    errno = 0;
    std::FILE* stream = std::fopen(path_.c_str(), "wb");
    if (!stream || std::fclose(stream) != 0)
        throw quellmar::IoError::fromErrno(path_, "cannot create the draw file");
}

std::vector<TZiehung> DrawFile::readAll() const {
    std::vector<TZiehung> records;
    forEach([&](const TZiehung& draw) { records.push_back(draw); });
    return records;
}

void DrawFile::append(std::vector<TZiehung> records) const {
    std::vector<TZiehung> all = readAll();
    std::array<std::uint8_t, 9> reserved{};
    if (!all.empty())
        reserved = all.back().Frei23;
    for (TZiehung& record : records) {
        record.Frei23 = reserved;
        all.push_back(record);
    }
    rewrite(all, kEntryTemporary);
}

void DrawFile::rewrite(const std::vector<TZiehung>& records, const std::string& temporaryName) const {
    quellmar::AtomicFile::write(path_, serialiseAll(records), folder_ / temporaryName);
}

void DrawFile::storeEntry(TZiehung draw) const {
    draw.sortNumbers();
    const std::vector<TZiehung> stored = readAll();
    if (stored.empty() || draw.Datum > stored.back().Datum) {
        std::vector<TZiehung> all = stored;
        all.push_back(draw);
        rewrite(all, kEntryTemporary);
        return;
    }
    std::vector<TZiehung> all;
    all.reserve(stored.size() + 1);
    bool inserted = false;
    for (const TZiehung& record : stored) {
        if (!inserted && record.Datum >= draw.Datum) {
            all.push_back(draw);
            inserted = true;
        }
        if (record.Datum != draw.Datum)
            all.push_back(record);
    }
    rewrite(all, kEntryTemporary);
}

std::size_t DrawFile::removeDay(int day) const {
    const std::vector<TZiehung> stored = readAll();
    std::vector<TZiehung> kept;
    kept.reserve(stored.size());
    for (const TZiehung& record : stored)
        if (record.day() != day)
            kept.push_back(record);
    rewrite(kept, kDeletionTemporary);
    return stored.size() - kept.size();
}

} // namespace numora
