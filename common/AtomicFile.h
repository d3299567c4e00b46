#pragma once

#include <filesystem>
#include <string_view>

namespace quellmar {

// Replaces a file as a whole: the new content goes to a temporary file in the
// same folder, is flushed to disk and then renamed over the target. A failure
// at any point leaves either the old or the new file complete, never a mix.
class AtomicFile {
public:
    // Writes `content` to `target` through `temporary` (same folder).
    static void write(const std::filesystem::path& target, std::string_view content,
                      const std::filesystem::path& temporary);
    // The same through `target` + "~tmp".
    static void write(const std::filesystem::path& target, std::string_view content);

    // Renames `temporary` over `target` in one step.
    static void replace(const std::filesystem::path& temporary,
                        const std::filesystem::path& target);
};

} // namespace quellmar
