#pragma once

#include "numora/draws/DrawArchiveAddresses.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/OperatorHistoryImport.h"
#include "numora/draws/TZiehung.h"
#include "numora/texts/Wording.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quellmar {
class HttpClient;
struct HttpResponse;
} // namespace quellmar

namespace numora {

class PayoutTable;

// The draw update from the operator's published archives. From the era that
// holds the first day after the newest stored draw up to the current era, each
// archive is fetched (conditionally, with what it answered last time), checked
// as the import checks a history file, and the draws after the newest stored
// one are appended in one write, with the payouts of every draw that has none
// yet. An empty draw file thus loads the whole history. A stored draw that the
// archive shows differently is reported and kept. An archive that cannot be
// had stores nothing and ends the run, so that no era is skipped.
class ArchiveUpdate {
public:
    static constexpr std::size_t kMaxDownloadBytes = 20 * 1024 * 1024;
    static constexpr std::size_t kMaxEntries = 16;
    static constexpr int kMaxRedirects = 5;
    static constexpr int kTimeoutMs = 15000;
    static constexpr int kMaxTransferMs = 120000;
    // The current era's archive is republished after every draw; a newest
    // draw older than this says the archive is no longer the one published.
    static constexpr int kStaleDays = 8;

    struct Archive {
        std::string address;
        // 0 when no answer came; the reason is then the status text.
        int statusCode = 0;
        std::string statusText;
        bool notModified = false;
        std::size_t drawsStored = 0;
        std::size_t payoutsStored = 0;
        // The newest draw the archive holds (also known on 304 from before).
        std::optional<int> newestDay;
        // Why nothing of it was stored; empty when it was read.
        std::string problem;
        bool read() const { return problem.empty(); }
    };
    struct Conflict {
        TZiehung stored;
        TZiehung archived;
    };
    struct Summary {
        std::vector<Archive> archives;
        std::vector<Conflict> conflicts;
        // The stop was pressed: what was read before stays.
        bool stopped = false;
        // The current era's archive ends more than kStaleDays before today.
        std::optional<Archive> stale;
        // What the payout store said, naming it (the draws are stored).
        std::vector<std::string> payoutProblems;
        bool allRead() const;
        std::size_t drawsStored() const;
        std::size_t payoutsStored() const;
    };

    // Told before each archive is asked (number counts from 1); answers false
    // to stop. `stopRequested` is also asked during a download.
    class Progress {
    public:
        virtual ~Progress() = default;
        virtual bool advance(std::size_t number, std::size_t total, const std::string& address) = 0;
        virtual bool stopRequested() const { return false; }
    };

    // `addresses`: newest era first. The update keeps `wording`, which must
    // outlive it: a temporary is refused.
    ArchiveUpdate(const DrawFile& file, quellmar::HttpClient& http,
                  DrawArchiveAddresses::Addresses addresses,
                  const Wording& wording = Wording::plain());
    ArchiveUpdate(const DrawFile&, quellmar::HttpClient&, DrawArchiveAddresses::Addresses,
                  const Wording&&) = delete;

    void setProxy(std::string host, std::uint16_t port);
    // Tests shrink the limits.
    void setMaxDownloadBytes(std::size_t bytes) { maxDownloadBytes_ = bytes; }

    // Throws quellmar::IoError only when the draw file itself cannot be read
    // or written; then nothing of that archive is stored.
    Summary run(int today, Progress* progress = nullptr);

    // The eras (indices into the addresses, oldest first) that a draw file
    // whose newest draw is `newestStored` needs.
    static std::vector<std::size_t> erasToAsk(std::optional<int> newestStored);

private:
    Archive readArchive(std::size_t era, Progress* progress);
    std::optional<OperatorHistoryImport::History> parse(std::string body, std::size_t era,
                                                        Archive& archive) const;
    void store(const OperatorHistoryImport::History& history, Archive& archive);
    void storePayouts(const OperatorHistoryImport::History& history,
                      const std::vector<TZiehung>& stored, Archive& archive);

    const DrawFile& file_;
    quellmar::HttpClient& http_;
    DrawArchiveAddresses::Addresses addresses_;
    const Wording& wording_;
    std::string proxyHost_;
    std::uint16_t proxyPort_ = 80;
    std::size_t maxDownloadBytes_ = kMaxDownloadBytes;
    Summary summary_;
};

} // namespace numora
