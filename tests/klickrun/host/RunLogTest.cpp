/*
 * Checks the run log and the log folder. RunLog takes two callbacks: one supplies the log's path,
 * the other saves a picture at a given path and returns whether it did. For each run, RunLog turns
 * each JournalEntry into one JSON line, writes a failure with a picture beside the log, stops
 * writing at its size cap, and starts a fresh file at the next runStarted. RunLogFolder names one
 * file per run from the start time and, when a new one is named, keeps only the newest kRunsKept
 * runs along with their pictures.
 */
#include "klickrun/host/RunLog.h"
#include "klickrun/host/RunLogFolder.h"
#include "support/TempFolder.h"

#include "common/TextFile.h"

#include <gtest/gtest.h>

namespace klickrun {
namespace {

using namespace std::chrono_literals;

// A run's start as the clock would give it: a fixed moment, not today's.
const std::chrono::system_clock::time_point kMorning =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 14} + 7h + 30min;

TEST(RunLog, WritesOneJsonObjectPerLineWithEverythingEscaped) {
    JournalEntry entry{1234, 7, "SETTEXT1=\"a\\b\"\n\tc\x01", "ok", 250};
    EXPECT_EQ(RunLog::toJson(entry),
              R"({"t":1234,"line":7,"command":"SETTEXT1=\"a\\b\"\n\tc\u0001","outcome":"ok","waited_ms":250})");
}

// The picture's path is the log's path with .jsonl replaced by .png. runFailed returns a note
// naming that path, and lastFailure ends with the same note. The log holds two lines: one from
// lineDone and one from runFailed.
TEST(RunLog, AFailureIsLoggedAndItsPictureGoesBesideTheLog) {
    testsupport::TempFolder folder;
    std::filesystem::path pictured;
    RunLog log([&] { return folder / "run-1.jsonl"; },
               [&](const std::filesystem::path& file) {
                   pictured = file;
                   return true;
               });
    log.runStarted("s.qks");
    log.lineDone({10, 1, "http://127.0.0.1/", "navigated", 0});
    const std::string note = log.runFailed({20, 2, "FORM:x,y,z", "Kann Formular x nicht finden", 0});
    log.runEnded();
    EXPECT_EQ(pictured, folder / "run-1.png");
    EXPECT_EQ(note, " (Bild der Seite: " + (folder / "run-1.png").string() + ")");
    EXPECT_EQ(log.lastFailure(), "Zeile 2: FORM:x,y,z: Kann Formular x nicht finden" + note);
    const auto lines = quellmar::TextFile::readLines(folder / "run-1.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("\"outcome\":\"Kann Formular x nicht finden\""), std::string::npos);
}

// A script that chains to itself runs for ever: its log stops at the cap
// with a last record saying so, and the next run starts afresh.
TEST(RunLog, ALogStopsAtItsCapWithALastRecordSayingSo) {
    testsupport::TempFolder folder;
    RunLog log([&] { return folder / "run.jsonl"; }, {});
    log.runStarted("s.qks");
    const JournalEntry entry{1, 1, "SETTEXT1=" + std::string(100'000, 'x'), "ok", 0};
    // Each record is about 100 KB, so this loop writes ten records more than the cap can hold.
    const std::uintmax_t records = RunLog::kLargestLog / RunLog::toJson(entry).size() + 10;
    for (std::uintmax_t i = 0; i < records; ++i)
        log.lineDone(entry);
    const std::uintmax_t size = std::filesystem::file_size(folder / "run.jsonl");
    EXPECT_LE(size, RunLog::kLargestLog);
    // The lower bound shows that writing went on until less than two records of room was left,
    // instead of stopping early.
    EXPECT_GT(size, RunLog::kLargestLog - 2 * RunLog::toJson(entry).size());
    const auto lines = quellmar::TextFile::readLines(folder / "run.jsonl");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "{\"log\":\"Lauflog voll: nach 20 MB wird nichts mehr geschrieben\"}");
    log.runEnded();
    // A new run after runEnded starts the file again, so only this run's single record is in it.
    log.runStarted("s.qks");
    log.lineDone(entry);
    EXPECT_EQ(quellmar::TextFile::readLines(folder / "run.jsonl").size(), 1u);
}

TEST(RunLog, ALogThatCannotBeWrittenDoesNotStopTheRun) {
    testsupport::TempFolder folder;
    // The folder "fehlt" does not exist, so the log file cannot be opened. The picture callback is
    // empty, so runFailed has no picture to name and returns an empty note.
    RunLog log([&] { return folder / "fehlt" / "run.jsonl"; }, {});
    log.runStarted("s.qks");
    EXPECT_NO_THROW(log.lineDone({1, 1, "QUIT", "ok", 0}));
    EXPECT_EQ(log.runFailed({1, 1, "QUIT", "x", 0}), "") << "no picture without a place for it";
}

TEST(RunLogFolder, KeepsTheNewestRunsWithTheirPictures) {
    testsupport::TempFolder folder;
    RunLogFolder logs(folder / "Logs");
    const auto start = kMorning;
    std::vector<std::filesystem::path> made;
    // Each run starts one second after the one before. Each one gets a log and a picture, which
    // makes five runs more than are kept.
    for (int run = 0; run < RunLogFolder::kRunsKept + 5; ++run) {
        made.push_back(logs.nextLog(start + std::chrono::seconds(run)));
        quellmar::TextFile::writeLines(made.back(), {"{}"});
        quellmar::TextFile::writeLines(std::filesystem::path(made.back()).replace_extension(".png"),
                                       {"png"});
    }
    // Naming one more run prunes the folder. The new run's file is not written yet, so one less
    // than kRunsKept logs remain on disk. The oldest log and its picture are gone, and newestLog
    // is the last file written.
    logs.nextLog(start + 1h);
    int left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Logs"))
        left += entry.path().extension() == ".jsonl";
    EXPECT_EQ(left, RunLogFolder::kRunsKept - 1) << "with the new run's log, 20 remain";
    EXPECT_FALSE(std::filesystem::exists(made.front()));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(made.front()).replace_extension(".png")));
    EXPECT_EQ(logs.newestLog(), made.back());
}

// The first name already exists on disk, so a second call with the same moment has to give a
// different name.
TEST(RunLogFolder, TwoRunsInTheSameMillisecondGetTheirOwnFiles) {
    testsupport::TempFolder folder;
    RunLogFolder logs(folder.path());
    const auto now = kMorning;
    const auto first = logs.nextLog(now);
    quellmar::TextFile::writeLines(first, {"{}"});
    EXPECT_NE(logs.nextLog(now), first);
}

} // namespace
} // namespace klickrun
