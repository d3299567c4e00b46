/*
 * Writes each run's journal as JSON lines: runStarted() picks and empties the file, lineDone() and
 * runFailed() add a record each through append(), and runEnded() stops writing until the next
 * start. writable_ is the switch they share; no file name, a quellmar::IoError or the size cap
 * turns it off, and later records are dropped while the run goes on. runFailed() also asks for a
 * picture and builds the one-line failure text.
 */
#include "klickrun/host/RunLog.h"

#include "common/IoError.h"
#include "common/PrivateFile.h"
#include "klickrun/script/ScriptText.h"

#include <cstdio>

namespace klickrun {

namespace {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// A log that cannot be written (a link, another user's file, a full disk)
// ends the logging, never the run.
template <typename Write> bool tryWrite(Write write) {
    try {
        // Only quellmar::IoError is caught; any other exception still reaches the run.
        write();
    } catch (const quellmar::IoError&) {
        return false;
    }
    return true;
}

} // namespace

RunLog::RunLog(LogNamer logNamer, PictureTaker takePicture)
    : logNamer_(std::move(logNamer)), takePicture_(std::move(takePicture)) {}

void RunLog::useFixedFiles(std::filesystem::path log, std::filesystem::path picture) {
    fixedLog_ = std::move(log);
    fixedPicture_ = std::move(picture);
}

std::string RunLog::toJson(const JournalEntry& entry) {
    return "{\"t\":" + std::to_string(entry.t) + ",\"line\":" + std::to_string(entry.line) +
           ",\"command\":" + jsonString(entry.command) +
           ",\"outcome\":" + jsonString(entry.outcome) +
           ",\"waited_ms\":" + std::to_string(entry.waitedMs) + "}";
}

void RunLog::runStarted(const std::string&) {
    // Fixed file first, then the namer; with neither the path stays empty and nothing is logged
    // this run.
    log_ = fixedLog_.empty() ? (logNamer_ ? logNamer_() : std::filesystem::path()) : fixedLog_;
    picture_.clear();
    lastFailure_.clear();
    writable_ = !log_.empty();
    if (!writable_)
        return;
    // Each run starts its file afresh, readable by the user alone.
    written_ = 0;
    writable_ = tryWrite([this] { quellmar::PrivateFile::write(log_, {}); });
}

void RunLog::lineDone(const JournalEntry& entry) {
    append(toJson(entry));
}

std::string RunLog::runFailed(const JournalEntry& entry) {
    append(toJson(entry));
    // The message quotes the line cut, as every message does; the record keeps it whole.
    lastFailure_ = "Zeile " + std::to_string(entry.line) + ": " +
                   ScriptText::forMessage(entry.command) + ": " + entry.outcome;
    std::filesystem::path picture = fixedPicture_;
    if (picture.empty() && !log_.empty())
        picture = std::filesystem::path(log_).replace_extension(".png");
    // Without a picture the caller gets an empty note and lastFailure_ stays without one.
    if (picture.empty() || !takePicture_ || !takePicture_(picture))
        return {};
    picture_ = picture;
    const std::string note = " (Bild der Seite: " + picture.string() + ")";
    lastFailure_ += note;
    return note;
}

void RunLog::runEnded() {
    writable_ = false;
}

// A run that never ends (a script that chains to itself) must not fill the disk.
void RunLog::append(const std::string& line) {
    if (!writable_)
        return;
    static const std::string kFull = "{\"log\":\"Lauflog voll: nach " +
                                     std::to_string(kLargestLog / 1000 / 1000) +
                                     " MB wird nichts mehr geschrieben\"}";
    // E.g. with written_ at 19 999 900 and a 50-byte line, the line is written only if 19 999 951
    // plus the marker and its newline stay within 20 000 000; so room for the marker is left after
    // every record and it always fits.
    const bool full = written_ + line.size() + 1 + kFull.size() + 1 > kLargestLog;
    const std::string& record = full ? kFull : line;
    const bool written = tryWrite([&] { quellmar::PrivateFile::append(log_, record + '\n'); });
    written_ += record.size() + 1;
    // After the marker, or after a failed write, nothing more is appended until runStarted().
    writable_ = written && !full;
}

} // namespace klickrun
