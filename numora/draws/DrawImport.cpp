/*
 * Turns a list of CSV files and zip archives into jobs, one per CSV source, and reads each job
 * into draws and payouts; a source that is refused leaves the others untouched. All draws are then
 * merged into the draw file in one call, and the payouts are stored after that. Each Source of the
 * summary lines up by index with its list of draws, so the merge results can be written back to
 * the source they came from. The summary's totals are sums over those sources.
 */
#include "numora/draws/DrawImport.h"

#include "common/FormatError.h"
#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/OperatorHistoryImport.h"
#include "numora/draws/PayoutStore.h"
#include "numora/draws/ZipArchive.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>

namespace numora {

namespace {

// The ending is compared as given against the lowered text, so callers pass it in lower case;
// "DATA.ZIP" matches ".zip".
bool endsWithNoCase(const std::string& text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::equal(
               ending.begin(), ending.end(), text.end() - static_cast<long>(ending.size()),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The draws and payouts of one source, or the reason it is refused.
struct Parsed {
    OperatorHistoryImport::History history;
    std::string refusal;
};

// Only format and input/output errors become a refusal carrying the error's message; any other
// exception leaves the import.
template <class Read> Parsed parseSource(Read&& read) {
    try {
        return {read(), {}};
    } catch (const quellmar::FormatError& error) {
        return {{}, error.what()};
    } catch (const quellmar::IoError& error) {
        return {{}, error.what()};
    }
}

// One source to read: a CSV file or an archive's CSV member, or a file
// refused before anything of it could be read.
struct Job {
    std::string name;
    std::function<Parsed()> read;
};

void planCsv(const std::filesystem::path& file, std::vector<Job>& jobs) {
    // The file is captured by value, because run calls the job after the planning loop has moved
    // on.
    jobs.push_back({file.string(), [file] {
                        return parseSource([&] { return OperatorHistoryImport::parseHistoryFile(file); });
                    }});
}

void planZip(const std::filesystem::path& file, std::vector<Job>& jobs) {
    std::shared_ptr<ZipArchive> archive;
    std::vector<std::string> csvMembers;
    // Opening the archive and listing its members runs inside parseSource, so an unreadable
    // archive or one without a CSV member becomes a single refused job named after the archive.
    const Parsed opened = parseSource([&] {
        archive = std::make_shared<ZipArchive>(file);
        for (const std::string& name : archive->memberNames())
            if (endsWithNoCase(name, ".csv"))
                csvMembers.push_back(name);
        if (csvMembers.empty())
            throw quellmar::IoError(file, "the archive holds no CSV file");
        return OperatorHistoryImport::History{};
    });
    if (!opened.refusal.empty()) {
        // The refused job hands back a copy of the refusal each time it runs.
        jobs.push_back({file.string(), [opened] { return opened; }});
        return;
    }
    for (const std::string& member : csvMembers) {
        // Joining the archive path and the member gives names such as "archive.zip/member.csv" for
        // the summary and the parse errors.
        const std::filesystem::path name = file / member;
        // Every member job shares the one open archive, which lives as long as any of these jobs
        // holds it.
        jobs.push_back({name.string(), [archive, member, name] {
                            return parseSource([&] {
                                const std::string text =
                                    quellmar::TextFile::decode(archive->read(member));
                                return OperatorHistoryImport::parseHistory(text, name);
                            });
                        }});
    }
}

template <class Count>
std::size_t total(const std::vector<DrawImport::Source>& sources, Count count) {
    // Sums one counter, given as a pointer to a member, across all sources.
    return std::accumulate(
        sources.begin(), sources.end(), std::size_t{0},
        [&](std::size_t sum, const DrawImport::Source& s) { return sum + s.*count; });
}

} // namespace

std::size_t DrawImport::Summary::read() const {
    return total(sources, &Source::read);
}

std::size_t DrawImport::Summary::added() const {
    return total(sources, &Source::added);
}

std::size_t DrawImport::Summary::alreadyStored() const {
    return total(sources, &Source::alreadyStored);
}

std::size_t DrawImport::Summary::payoutsStored() const {
    return total(sources, &Source::payoutsStored);
}

std::vector<int> DrawImport::Summary::withoutSecondDraw() const {
    std::vector<int> days;
    for (const Source& source : sources)
        days.insert(days.end(), source.withoutSecondDraw.begin(), source.withoutSecondDraw.end());
    return days;
}

std::vector<std::string> DrawImport::Summary::payoutProblems() const {
    // The payout store's own problems come first, then those of each source in source order.
    std::vector<std::string> problems = storeProblems;
    for (const Source& source : sources)
        problems.insert(problems.end(), source.payoutProblems.begin(),
                        source.payoutProblems.end());
    return problems;
}

std::vector<DrawImport::Source> DrawImport::Summary::refused() const {
    std::vector<Source> refused;
    std::copy_if(sources.begin(), sources.end(), std::back_inserter(refused),
                 [](const Source& s) { return s.refused(); });
    return refused;
}

bool DrawImport::isZip(const std::filesystem::path& file) {
    return endsWithNoCase(file.filename().string(), ".zip");
}

DrawImport::Summary DrawImport::run(const DrawFile& drawFile,
                                    const std::vector<std::filesystem::path>& files,
                                    Progress* progress) {
    std::vector<Job> jobs;
    for (const std::filesystem::path& file : files) {
        if (isZip(file))
            planZip(file, jobs);
        else
            planCsv(file, jobs);
    }
    Summary summary;
    // Set before reading, so a stop can report how many of how many sources were done.
    summary.planned = jobs.size();
    std::vector<std::vector<TZiehung>> draws;
    std::vector<DrawPayouts> payouts;
    for (const Job& job : jobs) {
        Parsed parsed = job.read();
        Source source;
        source.name = job.name;
        source.refusal = std::move(parsed.refusal);
        source.read = parsed.history.draws.size();
        source.payoutProblems = std::move(parsed.history.payoutProblems);
        source.payoutsStored = parsed.history.payouts.size();
        source.withoutSecondDraw = std::move(parsed.history.withoutSecondDraw);
        summary.sources.push_back(std::move(source));
        // A refused source still pushes its empty draw list, which keeps draws[i] at the index of
        // sources[i].
        draws.push_back(std::move(parsed.history.draws));
        payouts.insert(payouts.end(), parsed.history.payouts.begin(),
                       parsed.history.payouts.end());
        // A false answer returns before the merge, so a stopped run has stored neither draws nor
        // payouts.
        if (progress && !progress->advance(summary.sources.size(), jobs.size(), job.name)) {
            summary.stopped = true;
            return summary;
        }
    }
    const std::vector<OperatorHistoryImport::MergeResult> merged =
        OperatorHistoryImport::mergeAll(drawFile, draws);
    // Index i of the merge results belongs to sources[i]; the replaced count is what the summary
    // calls already stored.
    for (std::size_t i = 0; i < merged.size(); ++i) {
        summary.sources[i].added = merged[i].added;
        summary.sources[i].alreadyStored = merged[i].replaced;
    }
    storePayouts(drawFile, payouts, summary);
    return summary;
}

// The draws are stored already: a store that cannot take their payouts costs
// the payouts only, and says so.
void DrawImport::storePayouts(const DrawFile& drawFile, const std::vector<DrawPayouts>& payouts,
                              Summary& summary) {
    // With no payouts the payout store is not opened at all.
    if (payouts.empty())
        return;
    const PayoutStore store(drawFile.folder());
    try {
        const PayoutStore::StoreResult stored = store.store(payouts);
        if (stored.setAside)
            summary.storeProblems.push_back(store.path().string() +
                                            " was damaged; it was kept as " +
                                            stored.setAside->string() +
                                            " and a new one was started");
    } catch (const quellmar::IoError& error) {
        // A failing store keeps no payout of the run, so the count of every source is reset to
        // zero.
        for (Source& source : summary.sources)
            source.payoutsStored = 0;
        summary.storeProblems.push_back(std::string(error.what()) +
                                        " (the draws were stored without payouts)");
    }
}

} // namespace numora
