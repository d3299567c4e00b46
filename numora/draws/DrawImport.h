#pragma once

#include "numora/draws/DrawFile.h"
#include "numora/draws/DrawPayouts.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numora {

// Imports the operator's history files into the draw file, for the window's
// import and for `numora-cli import`: CSV files, and zip archives of which
// every CSV member is imported on its own. A source (a file or a member) that
// cannot be read or has a malformed line is refused as a whole; the others are
// imported all the same.
class DrawImport {
public:
    struct Source {
        // The file, or "archive.zip/member.csv".
        std::string name;
        std::size_t read = 0;
        std::size_t added = 0;
        // Draws of a day the draw file held already; the imported one replaces it.
        std::size_t alreadyStored = 0;
        // Payouts stored with the draws; and what of them was left out, each
        // naming the file and line, or the payout store.
        std::size_t payoutsStored = 0;
        std::vector<std::string> payoutProblems;
        // Why it was refused, naming the file (and line); empty when imported.
        std::string refusal;
        bool refused() const { return !refusal.empty(); }
    };

    struct Summary {
        std::vector<Source> sources;
        std::size_t read() const;
        std::size_t added() const;
        std::size_t alreadyStored() const;
        std::vector<Source> refused() const;
        std::size_t payoutsStored() const;
        std::vector<std::string> payoutProblems() const;
        // What the payout store itself said, naming it.
        std::vector<std::string> storeProblems;
    };

    // A file whose name ends in ".zip" (in any case) is read as an archive.
    static bool isZip(const std::filesystem::path& file);

    // Imports `files` in order. Throws quellmar::IoError only when the draw
    // file itself cannot be changed; the sources imported before stay stored.
    static Summary run(const DrawFile& drawFile, const std::vector<std::filesystem::path>& files);

private:
    static void importCsv(const DrawFile& drawFile, const std::filesystem::path& file,
                          Summary& summary, std::vector<DrawPayouts>& payouts);
    static void importZip(const DrawFile& drawFile, const std::filesystem::path& file,
                          Summary& summary, std::vector<DrawPayouts>& payouts);
    // All payouts of the run in one transaction.
    static void storePayouts(const DrawFile& drawFile, const std::vector<DrawPayouts>& payouts,
                             Summary& summary);
};

} // namespace numora
