#pragma once

#include "klickrun/script/RunJournal.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace klickrun {

// The run log: one JSON object per executed script line, appended as the
// run goes, so a run that dies still leaves every line it did. When the run
// stops on an error the failing line is written too and a picture of the
// page is saved, whose name goes into the message.
class RunLog : public RunJournal {
public:
    // Saves a picture of the page to the file; false when it could not.
    using PictureTaker = std::function<bool(const std::filesystem::path&)>;
    // Says where the next run's log goes (the folder's naming and pruning).
    using LogNamer = std::function<std::filesystem::path()>;

    RunLog(LogNamer logNamer, PictureTaker takePicture);

    // A fixed log file and picture for one run (the headless run's options);
    // an empty picture path puts the picture beside the log.
    void useFixedFiles(std::filesystem::path log, std::filesystem::path picture);

    void runStarted(const std::string& script) override;
    void lineDone(const JournalEntry& entry) override;
    std::string runFailed(const JournalEntry& entry) override;
    void runEnded() override;

    const std::filesystem::path& currentLog() const { return log_; }
    const std::filesystem::path& lastPicture() const { return picture_; }
    // The last failure, as one line for a terminal: line number, line and reason.
    const std::string& lastFailure() const { return lastFailure_; }

    static std::string toJson(const JournalEntry& entry);

    // A log grows no further than this; its last record says so.
    static constexpr std::uintmax_t kLargestLog = 20 * 1000 * 1000;

private:
    void append(const std::string& line);

    LogNamer logNamer_;
    PictureTaker takePicture_;
    std::filesystem::path fixedLog_;
    std::filesystem::path fixedPicture_;
    std::filesystem::path log_;
    std::filesystem::path picture_;
    std::string lastFailure_;
    // A log that cannot be written must not stop the run: it is given up.
    bool writable_ = false;
    std::uintmax_t written_ = 0;
};

} // namespace klickrun
