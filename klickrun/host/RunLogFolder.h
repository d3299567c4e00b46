#pragma once

#include <chrono>
#include <filesystem>

namespace klickrun {

// The folder "Logs" beside the program's data: one log per run, named after
// its start, and only the newest runs kept (a picture goes with its log).
class RunLogFolder {
public:
    static constexpr int kRunsKept = 20;
    // Its name beside the program's data.
    static constexpr const char* kFolderName = "Logs";

    explicit RunLogFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The file for a run starting now; older logs beyond the newest
    // kRunsKept - 1 go, so with the new one kRunsKept remain.
    std::filesystem::path nextLog(std::chrono::system_clock::time_point now) const;
    // The newest log, or an empty path when there is none.
    std::filesystem::path newestLog() const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    void prune(int keep) const;

    std::filesystem::path folder_;
};

} // namespace klickrun
