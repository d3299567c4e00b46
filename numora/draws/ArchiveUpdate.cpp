/*
 * Runs the archive update. run picks the eras from the newest stored day and reads each archive in
 * turn through readArchive, ending at the first one that fails or when the progress asks it to
 * stop. readArchive sends an HTTP request, made conditional with the validators saved last time,
 * and parse turns the ZIP's CSV members into one history. store then appends the newer draws and
 * storePayouts adds the missing payouts. summary_ is reset at the start of each run and collects
 * archives, conflicts and payout problems; the draw file is read again at several steps so each
 * step sees what the one before it wrote.
 */
#include "numora/draws/ArchiveUpdate.h"

#include "common/FormatError.h"
#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/ArchiveValidators.h"
#include "numora/draws/PayoutStore.h"
#include "numora/draws/ZipArchive.h"
#include "platform/http/HttpClient.h"

#include <algorithm>
#include <map>
#include <set>
#include <numeric>

namespace numora {

namespace {

// Only 200 brings a body to parse; 304 counts only as the answer to a conditional request.
constexpr int kOk = 200;
constexpr int kNotModified = 304;

// Message table lines.
constexpr int kHttpStatusLine = 69;
constexpr int kTooManyFilesLine = 70;
constexpr int kNoCsvLine = 71;

// The ending is compared case-insensitively: "x.CSV" counts, ".csv" alone counts, and a name
// shorter than four characters never does.
bool endsWithCsv(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string ending = name.substr(name.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".csv";
}

// Only the five numbers and the chance number are compared; the date, Frei13 and Frei15 play no
// part.
bool sameDraw(const TZiehung& a, const TZiehung& b) {
    return a.Zahlen == b.Zahlen && a.Chance == b.Chance;
}

// Gives nothing for an empty list, otherwise the largest day, whatever order the draws are in.
std::optional<int> newestOf(const std::vector<TZiehung>& draws) {
    if (draws.empty())
        return std::nullopt;
    return std::max_element(draws.begin(), draws.end(),
                            [](const TZiehung& a, const TZiehung& b) { return a.day() < b.day(); })
        ->day();
}

// Whether the era's draws reach into the days of the second draw.
bool holdsSecondDraws(std::size_t era) {
    const auto& eras = DrawArchiveAddresses::eras();
    // Era 0 always counts. An older era i ends the day before era i-1 begins, so it reaches the
    // second-draw days when era i-1 begins after SecondDraw::firstDay.
    return era == 0 || eras[era - 1].firstDay > SecondDraw::firstDay();
}

} // namespace

bool ArchiveUpdate::Summary::allRead() const {
    // An empty summary is not all read, so a run stopped before its first archive reports false.
    return !archives.empty() &&
           std::all_of(archives.begin(), archives.end(), [](const Archive& a) { return a.read(); });
}

std::size_t ArchiveUpdate::Summary::drawsStored() const {
    return std::accumulate(archives.begin(), archives.end(), std::size_t{0},
                           [](std::size_t sum, const Archive& a) { return sum + a.drawsStored; });
}

std::size_t ArchiveUpdate::Summary::secondDrawsStored() const {
    return std::accumulate(
        archives.begin(), archives.end(), std::size_t{0},
        [](std::size_t sum, const Archive& a) { return sum + a.secondDrawsStored; });
}

std::size_t ArchiveUpdate::Summary::payoutsStored() const {
    return std::accumulate(archives.begin(), archives.end(), std::size_t{0},
                           [](std::size_t sum, const Archive& a) { return sum + a.payoutsStored; });
}

ArchiveUpdate::ArchiveUpdate(const DrawFile& file, quellmar::HttpClient& http,
                             DrawArchiveAddresses::Addresses addresses, const Wording& wording,
                             const MessageTable& messages)
    : file_(file), http_(http), addresses_(std::move(addresses)), wording_(wording),
      messages_(messages) {}

void ArchiveUpdate::setProxy(std::string host, std::uint16_t port) {
    proxyHost_ = std::move(host);
    proxyPort_ = port;
}

std::vector<std::size_t> ArchiveUpdate::erasToAsk(std::optional<int> newestStored) {
    const auto& eras = DrawArchiveAddresses::eras();
    // For example, with era 0 starting on day 9000 and era 1 on day 5000: a newest stored day of
    // 6000 asks {1, 0}, since era 1's end is not yet covered; 8999 asks only {0}, because 9000 >
    // 9000 fails; no stored draw asks every era, oldest index first.
    std::vector<std::size_t> asked;
    // Era i ends the day before era i-1 begins; the current era never ends.
    for (std::size_t i = eras.size(); i-- > 0;)
        if (i == 0 || !newestStored || eras[i - 1].firstDay > *newestStored + 1)
            asked.push_back(i);
    return asked;
}

ArchiveUpdate::Summary ArchiveUpdate::run(int today, Progress* progress) {
    // Each run reports only itself. The file is created before readAll, so a first run reads an
    // empty file and asks every era.
    summary_ = {};
    file_.createIfMissing();
    const std::vector<std::size_t> eras = erasToAsk(newestOf(file_.readAll()));
    for (std::size_t n = 0; n < eras.size(); ++n) {
        // A false answer from advance or a pending stop ends the loop before this archive is
        // fetched, with stopped set and the archive not recorded.
        if (progress && (!progress->advance(n + 1, eras.size(), addresses_[eras[n]]) ||
                         progress->stopRequested())) {
            summary_.stopped = true;
            break;
        }
        Archive archive = readArchive(eras[n], progress);
        // A stop that cut the download short ends the run without recording that archive; an
        // archive read in full despite a stop is kept.
        if (progress && progress->stopRequested() && !archive.read()) {
            summary_.stopped = true;
            break;
        }
        summary_.archives.push_back(archive);
        // The first archive that fails is recorded and ends the run, so a newer era is never
        // stored over an older one that was missed.
        if (!archive.read())
            break;
        // Only era 0 is checked for staleness. With today 1000 and kStaleDays 8, a newest day of
        // 991 is stale and 992 is not.
        if (eras[n] == 0 && archive.newestDay && *archive.newestDay < today - kStaleDays)
            summary_.stale = archive;
    }
    return summary_;
}

ArchiveUpdate::Archive ArchiveUpdate::readArchive(std::size_t era, Progress* progress) {
    Archive archive;
    archive.address = addresses_[era];
    // An address that DrawArchiveAddresses::problem refuses is never fetched; its reason becomes
    // the archive's problem.
    if (auto problem = DrawArchiveAddresses::problem(archive.address, wording_)) {
        archive.problem = *problem;
        return archive;
    }
    const ArchiveValidators validators(file_.folder());
    ArchiveValidators::Entries entries = validators.load();
    // The draws are read again here, because an older archive earlier in this run may have
    // appended to the file.
    const std::vector<TZiehung> stored = file_.readAll();
    const std::optional<int> newestStored = newestOf(stored);
    // A 304 only means "nothing new" when the draw file and the payouts hold
    // what the archive gave last time; else it is asked in full.
    // A store written before second draws were kept asks the second draw's
    // era in full once, to fill them in.
    std::optional<ArchiveValidators::Entry> known;
    const PayoutTable payouts = PayoutStore(file_.folder()).load();
    // Second draws count as known when the payout store already keeps them or when this era ends
    // before SecondDraw::firstDay.
    const bool secondDrawsKnown =
        payouts.knowsSecondDraws() || !holdsSecondDraws(era);
    // The saved validators are used only when the stored draws reach the archive's newest day from
    // last time, that day has payouts, and second draws are known. Otherwise the request is sent
    // unconditionally and must be answered with a full 200.
    if (auto it = entries.find(archive.address);
        it != entries.end() && newestStored && *newestStored >= it->second.newestDay &&
        payouts.find(it->second.newestDay) && secondDrawsKnown)
        known = it->second;

    quellmar::HttpRequest request;
    request.url = archive.address;
    request.proxyHost = proxyHost_;
    request.proxyPort = proxyPort_;
    request.connectTimeoutMs = kTimeoutMs;
    request.readTimeoutMs = kTimeoutMs;
    request.totalTimeoutMs = kMaxTransferMs;
    request.maxRedirects = kMaxRedirects;
    // Redirects may lead only to https, at most kMaxRedirects of them, and the body is capped at
    // maxDownloadBytes_.
    request.httpsRedirectsOnly = true;
    request.maxBodyBytes = maxDownloadBytes_;
    request.accept = "application/zip, */*";
    if (known) {
        request.ifNoneMatch = known->etag;
        request.ifModifiedSince = known->lastModified;
    }
    if (progress) {
        // Without a progress, the request has no cancel or byte-count callbacks.
        request.cancelled = [progress] { return progress->stopRequested(); };
        request.received = [progress](std::uint64_t bytes, std::uint64_t size) {
            progress->received(bytes, size);
        };
    }
    const quellmar::HttpResponse response = http_.get(request);
    archive.statusCode = response.statusCode;
    archive.statusText = response.statusText;

    // Status 0 means no answer came, and the client's status text is then the reason.
    if (response.statusCode == 0) {
        archive.problem = response.statusText;
        return archive;
    }
    // On a trusted 304 nothing is stored, and the archive reports the newest day saved with its
    // validators. A 304 to an unconditional request falls through to the status error below.
    if (response.statusCode == kNotModified && known) {
        archive.notModified = true;
        archive.newestDay = known->newestDay;
        return archive;
    }
    // Every other status, other 2xx and 3xx included, is reported with its code and status text.
    if (response.statusCode != kOk) {
        archive.problem = Wording::arg(messages_.Meldung(kHttpStatusLine),
                                       {std::to_string(response.statusCode), response.statusText});
        return archive;
    }
    const std::optional<OperatorHistoryImport::History> history =
        parse(response.body, era, archive);
    if (!history)
        return archive;
    // store runs before the validators are saved, so if the draw file's IoError escapes, the old
    // entry stays and the next run asks in full.
    store(*history, archive);
    archive.newestDay = newestOf(history->draws);
    // Validators are saved only for an archive that held at least one draw, keyed by its address.
    if (archive.newestDay) {
        entries[archive.address] = {response.etag, response.lastModified, *archive.newestDay};
        try {
            validators.save(entries);
        } catch (const quellmar::IoError&) {
            // Without them the next update asks in full: slower, never wrong.
        }
    }
    return archive;
}

std::optional<OperatorHistoryImport::History>
ArchiveUpdate::parse(std::string body, std::size_t era, Archive& archive) const {
    try {
        // A FormatError or IoError from opening the ZIP, reading a member or parsing one becomes
        // the archive's problem, and nothing is returned.
        const ZipArchive zip(std::move(body), archive.address);
        // More than kMaxEntries members refuses the whole archive before any member is read.
        if (zip.entryCount() > kMaxEntries) {
            archive.problem =
                Wording::arg(messages_.Meldung(kTooManyFilesLine), {std::to_string(kMaxEntries)});
            return std::nullopt;
        }
        std::vector<std::string> csv;
        // Every member ending in .csv is parsed. The era's named member appears only in the
        // message when none is found.
        for (const std::string& name : zip.memberNames())
            if (endsWithCsv(name))
                csv.push_back(name);
        if (csv.empty()) {
            archive.problem = Wording::arg(messages_.Meldung(kNoCsvLine),
                                           {DrawArchiveAddresses::eras()[era].member});
            return std::nullopt;
        }
        OperatorHistoryImport::History all;
        // Each member is parsed on its own, and its draws, payouts, payout problems and days
        // without a second draw are joined in member order.
        for (const std::string& member : csv) {
            OperatorHistoryImport::History part = OperatorHistoryImport::parseHistory(
                quellmar::TextFile::decode(zip.read(member)), member);
            all.draws.insert(all.draws.end(), part.draws.begin(), part.draws.end());
            all.payouts.insert(all.payouts.end(), part.payouts.begin(), part.payouts.end());
            all.payoutProblems.insert(all.payoutProblems.end(), part.payoutProblems.begin(),
                                      part.payoutProblems.end());
            all.withoutSecondDraw.insert(all.withoutSecondDraw.end(),
                                         part.withoutSecondDraw.begin(),
                                         part.withoutSecondDraw.end());
        }
        return all;
    } catch (const quellmar::FormatError& error) {
        archive.problem = error.what();
    } catch (const quellmar::IoError& error) {
        archive.problem = error.reason();
    }
    return std::nullopt;
}

// The draws after the newest stored one in one append; a stored draw that the
// archive shows otherwise is reported, never replaced.
void ArchiveUpdate::store(const OperatorHistoryImport::History& history, Archive& archive) {
    // The file is read afresh. emplace keeps the first of any draws sharing a day.
    const std::vector<TZiehung> before = file_.readAll();
    std::map<int, TZiehung> storedByDay;
    for (const TZiehung& draw : before)
        storedByDay.emplace(draw.day(), draw);
    const std::optional<int> newest = newestOf(before);
    std::vector<TZiehung> later;
    for (const TZiehung& draw : history.draws) {
        // Draws on or before the newest stored day are never appended, even for a day the file
        // lacks; they are only compared.
        if (!newest || draw.day() > *newest) {
            later.push_back(draw);
            continue;
        }
        // A day the file holds with other numbers or another chance number becomes a conflict, and
        // the stored draw stays.
        if (auto it = storedByDay.find(draw.day());
            it != storedByDay.end() && !sameDraw(it->second, draw))
            summary_.conflicts.push_back({it->second, draw});
    }
    // Sorting by day lets the single append add the draws in order, whatever order the members
    // had.
    std::sort(later.begin(), later.end(),
              [](const TZiehung& a, const TZiehung& b) { return a.day() < b.day(); });
    // append is not called when nothing is new; drawsStored is whatever append returns.
    archive.drawsStored = later.empty() ? 0 : file_.append(later);
    // The file is read once more, so the payouts can match the draws just appended.
    storePayouts(history, file_.readAll(), archive);
}

// The payouts of every stored draw that has none yet, in one transaction; not
// for a draw the archive shows otherwise, whose payouts would not be its own.
void ArchiveUpdate::storePayouts(const OperatorHistoryImport::History& history,
                                 const std::vector<TZiehung>& stored, Archive& archive) {
    // These maps point into `stored` and `history.draws`, which both live for the whole call.
    std::map<int, const TZiehung*> storedByDay;
    for (const TZiehung& draw : stored)
        storedByDay.emplace(draw.day(), &draw);
    std::map<int, const TZiehung*> archivedByDay;
    for (const TZiehung& draw : history.draws)
        archivedByDay.emplace(draw.day(), &draw);
    const PayoutStore payoutStore(file_.folder());
    const PayoutTable known = payoutStore.load();
    std::vector<DrawPayouts> missing;
    std::size_t newPayouts = 0;
    std::size_t secondDraws = 0;
    const std::set<int> withoutSecondDraw(history.withoutSecondDraw.begin(),
                                          history.withoutSecondDraw.end());
    for (const DrawPayouts& payouts : history.payouts) {
        const auto storedDraw = storedByDay.find(payouts.day);
        const auto archived = archivedByDay.find(payouts.day);
        // Payouts are taken only for a day that is both stored and archived with the same numbers
        // and chance number, so a conflict day gets none.
        if (storedDraw == storedByDay.end() || archived == archivedByDay.end() ||
            !sameDraw(*storedDraw->second, *archived->second))
            continue;
        const DrawPayouts* had = known.find(payouts.day);
        // Payouts stored before second draws were kept gain the second draw.
        const bool gainsSecondDraw = had && !had->second && payouts.second;
        // Known payouts are rewritten only to add a second draw they lacked; any other known day
        // is skipped.
        if (had && !gainsSecondDraw)
            continue;
        missing.push_back(payouts);
        // newPayouts counts only days that had no payouts before, while secondDraws counts every
        // written payout carrying a second draw, upgrades included.
        newPayouts += had ? 0 : 1;
        secondDraws += payouts.second ? 1 : 0;
        // Only a newly stored day that the parser listed without a second draw is reported.
        if (!had && withoutSecondDraw.count(payouts.day))
            summary_.withoutSecondDraw.push_back(payouts.day);
    }
    summary_.payoutProblems.insert(summary_.payoutProblems.end(), history.payoutProblems.begin(),
                                   history.payoutProblems.end());
    // A store that keeps no second draws yet is written all the same: from
    // now on it does, and the next update need not ask in full again.
    const bool startsSecondDraws = !known.knowsSecondDraws() && !history.payouts.empty();
    // store is still called with an empty `missing` when the store keeps no second draws yet and
    // the archive gave payouts.
    if (missing.empty() && !startsSecondDraws)
        return;
    try {
        const PayoutStore::StoreResult result = payoutStore.store(missing);
        // The counts are set only after store succeeds. On IoError they stay 0 and the reason goes
        // to payoutProblems, while the draws remain stored.
        archive.payoutsStored = newPayouts;
        archive.secondDrawsStored = secondDraws;
        // When store set a damaged file aside, both its path and the name it was kept under are
        // reported.
        if (result.setAside)
            summary_.payoutProblems.push_back(
                payoutStore.path().string() + " was damaged; it was kept as " +
                result.setAside->string() + " and a new one was started");
    } catch (const quellmar::IoError& error) {
        summary_.payoutProblems.push_back(std::string(error.what()) +
                                          " (the draws were stored without payouts)");
    }
}

} // namespace numora
