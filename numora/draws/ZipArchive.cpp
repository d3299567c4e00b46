#include "numora/draws/ZipArchive.h"

#include "common/IoError.h"

#include <memory>
#include <zip.h>

namespace numora {

namespace {

std::string zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

ZipArchive::ZipArchive(const std::filesystem::path& file) : file_(file) {
    int code = 0;
    archive_ = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive_) {
        if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
            throw quellmar::IoError(file, "not a zip archive (" + zipErrorText(code) + ")");
        throw quellmar::IoError(file, "cannot open the zip archive: " + zipErrorText(code));
    }
}

ZipArchive::~ZipArchive() {
    zip_discard(archive_);
}

std::vector<std::string> ZipArchive::memberNames() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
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
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        throw fail("encrypted");
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > kMaxMemberSize)
        throw fail("larger than " + std::to_string(kMaxMemberSize) + " bytes");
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
        if (bytes.size() + static_cast<std::uint64_t>(got) > kMaxMemberSize)
            throw fail("larger than " + std::to_string(kMaxMemberSize) + " bytes");
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace numora
