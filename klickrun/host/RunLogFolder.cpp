/*
 * Names, lists and prunes the per-run log files in one folder; nextLog() prunes before naming, so
 * the new file makes kRunsKept, and a picture with the same stem is removed with its log. Order
 * comes from the file names alone, which sort by start time.
 */
#include "klickrun/host/RunLogFolder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace klickrun {

namespace {

constexpr const char* kPrefix = "run-";
constexpr const char* kExtension = ".jsonl";

// Names sort by time: run-YYYYMMDD-HHMMSS-mmm.jsonl.
std::string nameFor(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&seconds));
    char name[64];
    std::snprintf(name, sizeof name, "%s%s-%03lld%s", kPrefix, stamp,
                  static_cast<long long>(millis), kExtension);
    return name;
}

std::vector<std::filesystem::path> logsOldestFirst(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> logs;
    std::error_code error;
    // A missing or unreadable folder ends the loop with what was found so far, possibly nothing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kPrefix, 0) == 0 && it->path().extension() == kExtension &&
            it->is_regular_file(error))
            logs.push_back(it->path());
    }
    std::sort(logs.begin(), logs.end());
    return logs;
}

} // namespace

std::filesystem::path RunLogFolder::nextLog(std::chrono::system_clock::time_point now) const {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    prune(kRunsKept - 1);
    std::filesystem::path log = folder_ / nameFor(now);
    // Two runs within one millisecond still get files of their own.
    for (int n = 1; std::filesystem::exists(log, ignored); ++n) {
        std::string name = nameFor(now);
        // E.g. a taken run-…-123.jsonl leads to run-…-123-1.jsonl, then -2, until a free name is
        // found.
        name.insert(name.size() - std::string(kExtension).size(), "-" + std::to_string(n));
        log = folder_ / name;
    }
    return log;
}

std::filesystem::path RunLogFolder::newestLog() const {
    const std::vector<std::filesystem::path> logs = logsOldestFirst(folder_);
    return logs.empty() ? std::filesystem::path() : logs.back();
}

void RunLogFolder::prune(int keep) const {
    std::vector<std::filesystem::path> logs = logsOldestFirst(folder_);
    std::error_code ignored;
    // E.g. 25 logs and keep 19: i runs from 0 to 5, removing the six oldest logs and their
    // pictures.
    for (std::size_t i = 0; i + keep < logs.size(); ++i) {
        std::filesystem::remove(logs[i], ignored);
        std::filesystem::remove(std::filesystem::path(logs[i]).replace_extension(".png"), ignored);
    }
}

} // namespace klickrun
