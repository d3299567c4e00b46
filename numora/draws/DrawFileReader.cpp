/*
 * Opens the draw file for binary reading and hands out its 32-byte records one by one, counting
 * whole records so that each damaged one that next() skips is noted with its position.
 */
#include "numora/draws/DrawFileReader.h"

#include "common/IoError.h"

#include <cerrno>

namespace numora {

DrawFileReader::DrawFileReader(const std::filesystem::path& file) : file_(file) {
    // Cleared so that fromErrno reports what fopen left, not an older error.
    errno = 0;
    stream_ = std::fopen(file.c_str(), "rb");
    if (!stream_)
        throw quellmar::IoError::fromErrno(file_, "cannot open the draw file");
}

DrawFileReader::~DrawFileReader() {
    if (stream_)
        std::fclose(stream_);
}

std::optional<TZiehung> DrawFileReader::next() {
    while (std::optional<TZiehung> record = nextRecord()) {
        if (record->isValid())
            return record;
        // nextRecord has already advanced position_, so the record just read sits one before it.
        damaged_.push_back({position_ - 1, record->serialise()});
    }
    return std::nullopt;
}

std::optional<TZiehung> DrawFileReader::nextRecord() {
    TZiehung::Bytes bytes;
    errno = 0;
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), stream_);
    if (read == bytes.size()) {
        ++position_;
        return TZiehung::deserialise(bytes.data());
    }
    if (std::ferror(stream_))
        throw quellmar::IoError::fromErrno(file_, "cannot read the draw file");
    return std::nullopt;
}

} // namespace numora
