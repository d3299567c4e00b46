#include "numora/draws/DrawImport.h"

#include "common/FormatError.h"
#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/OperatorHistoryImport.h"
#include "numora/draws/PayoutStore.h"
#include "numora/draws/ZipArchive.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <optional>

namespace numora {

namespace {

bool endsWithNoCase(const std::string& text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::equal(
               ending.begin(), ending.end(), text.end() - static_cast<long>(ending.size()),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The draws of one source, or the reason it is refused.
struct Parsed {
    OperatorHistoryImport::History history;
    std::string refusal;
};

template <class Read> Parsed parseSource(Read&& read) {
    try {
        return {read(), {}};
    } catch (const quellmar::FormatError& error) {
        return {{}, error.what()};
    } catch (const quellmar::IoError& error) {
        return {{}, error.what()};
    }
}

void store(const DrawFile& drawFile, const std::string& name, const Parsed& parsed,
           DrawImport::Summary& summary, std::vector<DrawPayouts>& payouts) {
    DrawImport::Source source;
    source.name = name;
    source.refusal = parsed.refusal;
    if (!source.refused()) {
        const std::vector<TZiehung>& draws = parsed.history.draws;
        const OperatorHistoryImport::MergeResult merged =
            OperatorHistoryImport::merge(drawFile, draws);
        source.read = draws.size();
        source.added = merged.added;
        source.alreadyStored = merged.replaced;
        // Stored after all sources, once their draws are stored.
        source.payoutProblems = parsed.history.payoutProblems;
        source.payoutsStored = parsed.history.payouts.size();
        payouts.insert(payouts.end(), parsed.history.payouts.begin(),
                       parsed.history.payouts.end());
    }
    summary.sources.push_back(std::move(source));
}

template <class Count>
std::size_t total(const std::vector<DrawImport::Source>& sources, Count count) {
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

std::vector<std::string> DrawImport::Summary::payoutProblems() const {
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
                                    const std::vector<std::filesystem::path>& files) {
    Summary summary;
    std::vector<DrawPayouts> payouts;
    for (const std::filesystem::path& file : files) {
        if (isZip(file))
            importZip(drawFile, file, summary, payouts);
        else
            importCsv(drawFile, file, summary, payouts);
    }
    storePayouts(drawFile, payouts, summary);
    return summary;
}

// The draws are stored already: a store that cannot take their payouts costs
// the payouts only, and says so.
void DrawImport::storePayouts(const DrawFile& drawFile, const std::vector<DrawPayouts>& payouts,
                              Summary& summary) {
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
        for (Source& source : summary.sources)
            source.payoutsStored = 0;
        summary.storeProblems.push_back(std::string(error.what()) +
                                        " (the draws were stored without payouts)");
    }
}

void DrawImport::importCsv(const DrawFile& drawFile, const std::filesystem::path& file,
                           Summary& summary, std::vector<DrawPayouts>& payouts) {
    store(drawFile, file.string(),
          parseSource([&] { return OperatorHistoryImport::parseHistoryFile(file); }), summary,
          payouts);
}

void DrawImport::importZip(const DrawFile& drawFile, const std::filesystem::path& file,
                           Summary& summary, std::vector<DrawPayouts>& payouts) {
    std::optional<ZipArchive> archive;
    std::vector<std::string> csvMembers;
    const Parsed opened = parseSource([&] {
        archive.emplace(file);
        for (const std::string& name : archive->memberNames())
            if (endsWithNoCase(name, ".csv"))
                csvMembers.push_back(name);
        if (csvMembers.empty())
            throw quellmar::IoError(file, "the archive holds no CSV file");
        return OperatorHistoryImport::History{};
    });
    if (!opened.refusal.empty()) {
        store(drawFile, file.string(), opened, summary, payouts);
        return;
    }
    for (const std::string& member : csvMembers) {
        const std::filesystem::path name = file / member;
        store(drawFile, name.string(), parseSource([&] {
                  const std::string text = quellmar::TextFile::decode(archive->read(member));
                  return OperatorHistoryImport::parseHistory(text, name);
              }),
              summary, payouts);
    }
}

} // namespace numora
