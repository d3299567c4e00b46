#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace quellmar::fuzz {

// A private folder under the system's temporary folder, made once per
// process and removed at its end: every file a target writes lands here.
class FuzzScratch {
public:
    static FuzzScratch& instance() {
        static FuzzScratch scratch;
        return scratch;
    }

    const std::filesystem::path& folder() const { return folder_; }

    // Writes `bytes` to `name` in the folder (replacing it) and returns its path.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = folder_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // Empties the folder, so that one input never sees what another left.
    void clear() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

    ~FuzzScratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    FuzzScratch(const FuzzScratch&) = delete;
    FuzzScratch& operator=(const FuzzScratch&) = delete;

private:
    FuzzScratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quellmar-fuzz.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder_ = pattern;
    }

    std::filesystem::path folder_;
};

// The input as text, as the readers take it.
inline std::string_view asText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace quellmar::fuzz
