#pragma once

#include "numora/app/UpdateNoticeSender.h"
#include "numora/draws/DrawArchiveAddresses.h"
#include "numora/shell/UpdateSchedule.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quellmar {
class HttpClient;
}

namespace numora {

class DrawFile;
struct TZiehung;
class PayoutTable;

// numora-cli: Numora's core on the command line, for scripting and for checks
// without a display. Every command takes --folder DIR, the program folder that
// holds "Numora.dat".
class NumoraCli {
public:
    // `http` serves the update; without it the update is not available.
    NumoraCli(std::ostream& out, std::ostream& err, std::filesystem::path defaultFolder,
              quellmar::HttpClient* http = nullptr, std::string defaultServer = {});

    // Where `update` gets the draws when its command line does not say: the
    // operator's archives at `addresses` (newest era first), or the draw
    // server. Without this call: the server.
    void setUpdateSource(bool archives, DrawArchiveAddresses::Addresses addresses);

    // Where `update --notify` sends its notice; without this call it goes to
    // the error stream.
    void setNoticeParts(UpdateNoticeSender::Parts parts) { noticeParts_ = std::move(parts); }

    // What `schedule` turns on and off; without this call it is not available.
    void setScheduleParts(UpdateSchedule::Parts parts) { scheduleParts_.emplace(std::move(parts)); }

    // Runs the command in `args` (without the program name); returns the exit code.
    int run(std::vector<std::string> args);

private:
    int import(const std::vector<std::string>& files);
    int draws(const std::vector<std::string>& args);
    int check(const std::vector<std::string>& args);
    int stats(const std::vector<std::string>& args);
    int update(const std::vector<std::string>& args);
    int schedule(const std::vector<std::string>& args);
    int updateFromServer(const std::string& server, int today, UpdateNoticeSender* notices);
    int updateFromArchives(const DrawArchiveAddresses::Addresses& addresses, int today,
                           UpdateNoticeSender* notices);
    // After an update: what the recent tip files won in the new draws, and
    // the notice of it when one was asked for.
    void printTipFileWins(const std::vector<TZiehung>& before, int today,
                          UpdateNoticeSender* notices,
                          const std::vector<UpdateNotice::Failure>& failures);
    int usage();
    // False, with the cause on the error stream, when the draw file cannot be read.
    bool drawFileReadable(const DrawFile& drawFile);
    // Names every damaged record on the error stream; the exit code.
    int reportDamage(const DrawFile& drawFile);
    // Names what of the payout store was left out; the exit code.
    int reportPayoutProblems(const PayoutTable& payouts);

    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path folder_;
    quellmar::HttpClient* http_;
    std::string defaultServer_;
    bool archivesByDefault_ = false;
    DrawArchiveAddresses::Addresses archives_ = DrawArchiveAddresses::defaults();
    UpdateNoticeSender::Parts noticeParts_;
    std::optional<UpdateSchedule::Parts> scheduleParts_;
};

} // namespace numora
