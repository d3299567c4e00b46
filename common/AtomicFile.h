#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quellmar {

// Replaces a file as a whole: the new content goes to a temporary file in the
// same folder, is flushed to disk and then renamed over the target. A failure
// at any point leaves either the old or the new file complete, never a mix.
//
// The temporary file gets a unique name and is created exclusively, never
// through a link that stands at its name, so two writers never share one and
// nobody can redirect the write. The replaced file keeps its permissions.
// Two processes that change the same file still need a lock around their
// read, change and write, or the later rename drops the earlier change.
class AtomicFile {
public:
    enum class Step { Create, Write, Flush, Rename };

    struct Options {
        // The temporary's name up to its unique ending; empty: the target's
        // name with "~tmp".
        std::string temporaryStem;
        // The mode of the new file whatever the old one had; without it an
        // existing file keeps its mode and a new one gets 0666 less the umask.
        std::optional<unsigned> mode;
        // Runs before each step. An exception thrown from it fails the write
        // at that step, the way a full disk or a lost folder would; tests use
        // it because the root user passes every permission check.
        std::function<void(Step)> beforeStep;
    };

    static void write(const std::filesystem::path& target, std::string_view content,
                      const Options& options = {});

    // Renames `temporary` over `target` in one step.
    static void replace(const std::filesystem::path& temporary,
                        const std::filesystem::path& target);
};

} // namespace quellmar
