/*
 * Opens a zip archive from a file or from bytes in memory, lists its file members and reads one
 * member whole. Both constructors leave a libzip handle in archive_, which every later call uses
 * and the destructor discards. The in-memory archive reads bytes_ in place. read checks the stated
 * size and encryption first, then bounds the bytes actually read, and each failure throws an
 * IoError naming the archive and member.
 */
#include "numora/draws/ZipArchive.h"

#include "common/IoError.h"

#include <algorithm>
#include <memory>
#include <zip.h>

namespace numora {

namespace {

std::string zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied before zip_error_fini releases the error.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

quellmar::IoError openError(const std::filesystem::path& file, int code) {
    // A file that is no zip archive, or whose directory does not match its entries, gets its own
    // message.
    if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
        return quellmar::IoError(file, "not a zip archive (" + zipErrorText(code) + ")");
    return quellmar::IoError(file, "cannot open the zip archive: " + zipErrorText(code));
}

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

ZipArchive::ZipArchive(const std::filesystem::path& file) : file_(file) {
    int code = 0;
    // ZIP_CHECKCONS makes opening fail on an archive whose directory is inconsistent, instead of
    // failing later on a read.
    archive_ = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive_)
        throw openError(file, code);
}

ZipArchive::ZipArchive(std::string bytes, const std::string& name)
    : file_(name), bytes_(std::move(bytes)) {
    zip_error_t error;
    zip_error_init(&error);
    // The last flag 0 tells libzip not to free the buffer, which stays owned by bytes_; bytes_ is
    // already initialised when this runs.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    zip_error_fini(&error);
    if (!source)
        throw quellmar::IoError(file_, "cannot read the zip archive");
    open(source);
}

// Takes `source` over, also when the archive cannot be opened.
void ZipArchive::open(zip_source_t* source) {
    zip_error_t error;
    zip_error_init(&error);
    archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // The code is taken before zip_error_fini clears the error.
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (archive_)
        return;
    // Freed here only on failure; on success the archive owns the source.
    zip_source_free(source);
    throw openError(file_, code);
}

ZipArchive::~ZipArchive() {
    // Discards rather than writes, as the archive is opened read-only.
    zip_discard(archive_);
}

std::size_t ZipArchive::entryCount() const {
    // A negative count, libzip's error value, gives zero entries.
    return static_cast<std::size_t>(std::max<zip_int64_t>(zip_get_num_entries(archive_, 0), 0));
}

std::vector<std::string> ZipArchive::memberNames() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // Null or empty names are skipped, and so are names ending in a slash, which zip uses for
        // folders.
        if (name && *name && std::string_view(name).back() != '/')
            names.emplace_back(name);
    }
    return names;
}

std::string ZipArchive::read(const std::string& name) const {
    const auto fail = [&](const std::string& reason) {
        return quellmar::IoError(file_, "member \"" + name + "\": " + reason);
    };
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, name.c_str(), ZIP_FL_ENC_GUESS, &stat) != 0)
        throw fail(zip_strerror(archive_));
    // Only fields libzip marks valid are trusted; an unknown size is left to the bounded read
    // below.
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        throw fail("encrypted");
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > kMaxMemberSize)
        throw fail("larger than " + std::to_string(kMaxMemberSize) + " bytes");
    // Opened by the index stat found, so the member read is the one checked above.
    const std::unique_ptr<zip_file_t, FileCloser> member(zip_fopen_index(archive_, stat.index, 0));
    if (!member)
        throw fail(zip_strerror(archive_));
    // The stated size may lie; the reading itself is bounded.
    std::string bytes;
    char buffer[64 * 1024];
    while (true) {
        const zip_int64_t got = zip_fread(member.get(), buffer, sizeof buffer);
        if (got < 0)
            throw fail(zip_file_strerror(member.get()));
        if (got == 0)
            return bytes;
        // Checked before appending, so bytes never exceeds the bound: exactly kMaxMemberSize is
        // kept, one byte more throws.
        if (bytes.size() + static_cast<std::uint64_t>(got) > kMaxMemberSize)
            throw fail("larger than " + std::to_string(kMaxMemberSize) + " bytes");
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace numora
