/*
 * Runs the internet update of the draw file and reports where it stopped. `run` marks the window
 * as running and clears the previous unreachable record. `fetchAll` then walks the candidate days
 * from the one after the newest stored draw up to `today`, one GET per day. `fetch` shows
 * progress, and `store` parses the answer and appends its draws in one write. The window is set
 * back to not running on every exit, exceptions included, and the display then chooses a draw from
 * the candidate that ended the loop.
 */
#include "numora/draws/DrawUpdate.h"

#include "common/ConversionError.h"
#include "numora/draws/DrawCandidate.h"
#include "numora/draws/DrawResponse.h"
#include "numora/draws/DrawUpdateWindow.h"
#include "numora/texts/MessageTable.h"
#include "platform/http/HttpClient.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace numora {

namespace {

constexpr int kDisclaimerLine = 45;
constexpr int kFirstErrorStatus = 400;

// The whole text must be a decimal integer: "8080" gives 8080, while "", "80x" and " 80" throw the
// plain ConversionError. from_chars accepts a leading minus, so "-1" and "70000" both reach the
// range check below.
std::uint16_t portNumber(const std::string& text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw quellmar::ConversionError(text);
    // A number beyond the port range would reach another port than the one typed.
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max())
        throw quellmar::ConversionError(text, "port number");
    return static_cast<std::uint16_t>(port);
}

} // namespace

DrawUpdate::DrawUpdate(const DrawFile& file, DrawDisplay& display, const MessageTable& messages,
                       quellmar::HttpClient& http, DrawUpdateWindow& window)
    : file_(file), display_(display), messages_(messages), http_(http), window_(window) {}

DrawDisplay::Outcome DrawUpdate::run(const std::string& serverAddress, int today) {
    window_.setRunning(true);
    unreachable_.reset();
    int candidate = 0;
    try {
        candidate = fetchAll(serverAddress, today);
    } catch (...) {
        window_.setRunning(false);
        throw;
    }
    window_.setRunning(false);
    // The candidate passed on is the first day after `today`, the day at which stop was seen, or
    // the day whose server was unreachable.
    return display_.ziehungWaehlen(candidate);
}

int DrawUpdate::fetchAll(const std::string& serverAddress, int today) {
    file_.createIfMissing();
    // The stop button is checked before each request, so a request already under way finishes and
    // is stored before the loop ends. When `fetch` returns false, the loop breaks with `candidate`
    // still on that day.
    int candidate = DrawCandidate::first(newestStoredDay());
    for (; candidate <= today && !window_.stopRequested();
         candidate = DrawCandidate::next(candidate))
        if (!fetch(serverAddress, candidate))
            break;
    return candidate;
}

// Keeps the day of the last record in forEach's order, and 0 when the file holds no record.
int DrawUpdate::newestStoredDay() const {
    int newest = 0;
    file_.forEach([&](const TZiehung& draw) { newest = draw.day(); });
    return newest;
}

// The proxy fields are read afresh for every day, so an edit during a run takes effect on the next
// request. A bad port throws here, before the window shows anything for that day.
quellmar::HttpRequest DrawUpdate::request(const std::string& serverAddress, int day) const {
    quellmar::HttpRequest request;
    request.proxyHost = window_.proxyHost();
    request.proxyPort = portNumber(window_.proxyPort());
    request.url = DrawCandidate::url(serverAddress, day);
    request.connectTimeoutMs = kTimeoutMs;
    request.readTimeoutMs = kTimeoutMs;
    request.maxRedirects = kMaxRedirects;
    request.accept = kAccept;
    request.userAgent = kUserAgent;
    request.maxBodyBytes = maxAnswerBytes_;
    request.totalTimeoutMs = maxAnswerMs_;
    return request;
}

bool DrawUpdate::fetch(const std::string& serverAddress, int day) {
    const quellmar::HttpRequest get = request(serverAddress, day);
    window_.showCandidate(day);
    window_.showStatus(0, kLoading);
    const quellmar::HttpResponse response = http_.get(get);
    window_.showStatus(0, response.statusText);
    window_.showStatus(1, messages_.Meldung(kDisclaimerLine));
    std::size_t stored = 0;
    // Any status below 400 has its body parsed, including 0 for no answer; a 404 or 500 stores
    // nothing, and the run still goes on to the next day.
    if (response.statusCode < kFirstErrorStatus)
        stored = store(response.body, day);
    window_.requestDone(day, response.statusCode, response.statusText, stored);
    // Only this case returns false, which ends fetchAll at this day.
    if (response.unreachable)
        unreachable_ = Unreachable{serverAddress, response.statusText};
    return !response.unreachable;
}

// Draws are taken in line order until the first line that does not parse, and the draws before it
// are still appended. Each draw is shown, and the window handles its pending events between lines.
// The return value is whatever `append` reports.
std::size_t DrawUpdate::store(std::string_view body, int day) {
    std::vector<TZiehung> draws;
    for (const std::string_view line : DrawResponse::lines(body)) {
        const std::optional<TZiehung> draw = DrawResponse::parseLine(line, day);
        if (!draw)
            break;
        window_.showDownloadedDraw(display_.drawLine(*draw, DrawLineForm::Downloaded),
                                   display_.crossSumLine(*draw, DrawLineForm::Downloaded));
        window_.processEvents();
        draws.push_back(*draw);
    }
    // One write for the whole answer instead of one rewrite per draw: the
    // update stays linear in the history, and a crash loses at most this answer.
    return draws.empty() ? 0 : file_.append(std::move(draws));
}

} // namespace numora
