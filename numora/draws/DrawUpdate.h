#pragma once

#include "numora/draws/DrawDisplay.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/TZiehung.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quellmar {
class HttpClient;
struct HttpRequest;
} // namespace quellmar

namespace numora {

class DrawUpdateWindow;
class MessageTable;

// The internet update of the draw file: from the first candidate day after
// the newest stored draw up to today, one request per day, every draw of an
// answer appended at once. It ends early when the stop button is pressed,
// after the answer under way. A failed request or an error status stores
// nothing for that day and the run goes on; a malformed line drops the rest of
// its answer. A server that cannot be reached at all ends the run at once.
// Afterwards the newest draw becomes the current draw.
class DrawUpdate {
public:
    static constexpr int kTimeoutMs = 5000;
    static constexpr int kMaxRedirects = 15;
    static constexpr const char* kAccept = "text/html, */*";
    static constexpr const char* kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    static constexpr const char* kLoading = "Loading";
    // An answer is a few lines; these bound a server that sends without end.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
    static constexpr int kMaxAnswerMs = 30000;

    // The server could not be reached at all: the run stopped at the first
    // such request, since every later one would fail the same way.
    struct Unreachable {
        std::string address;
        std::string reason;
    };

    DrawUpdate(const DrawFile& file, DrawDisplay& display, const MessageTable& messages,
               quellmar::HttpClient& http, DrawUpdateWindow& window);

    // Runs the update against the server at `serverAddress` with `today` as
    // the last candidate. A proxy port that is not a port number throws
    // ConversionError; an input/output error on the draw file throws IoError.
    // Either way the window is set back to not running.
    DrawDisplay::Outcome run(const std::string& serverAddress, int today);
    // Set by the last run when it stopped because the server was unreachable.
    const std::optional<Unreachable>& unreachable() const { return unreachable_; }
    // The limits of each request, shorter in tests.
    void setAnswerLimits(std::size_t maxBytes, int maxMs) {
        maxAnswerBytes_ = maxBytes;
        maxAnswerMs_ = maxMs;
    }

private:
    // Requests every candidate day up to `today` or the stop; returns the
    // candidate that ended the run.
    int fetchAll(const std::string& serverAddress, int today);
    int newestStoredDay() const;
    quellmar::HttpRequest request(const std::string& serverAddress, int day) const;
    // False when the server could not be reached.
    bool fetch(const std::string& serverAddress, int day);
    std::size_t store(std::string_view body, int day);

    const DrawFile& file_;
    DrawDisplay& display_;
    const MessageTable& messages_;
    quellmar::HttpClient& http_;
    DrawUpdateWindow& window_;
    std::optional<Unreachable> unreachable_;
    std::size_t maxAnswerBytes_ = kMaxAnswerBytes;
    int maxAnswerMs_ = kMaxAnswerMs;
};

} // namespace numora
