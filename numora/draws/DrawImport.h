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
// imported all the same. Every source is read first and all their draws are
// merged in one write under one lock, so an archive of thousands of members
// costs one rewrite of the draw file, not one per member.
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
        // Days of the second draw's era whose second draw the file left
        // empty; their payouts were stored without one.
        std::vector<int> withoutSecondDraw;
        // Why it was refused, naming the file (and line); empty when imported.
        std::string refusal;
        bool refused() const { return !refusal.empty(); }
    };

    struct Summary {
        std::vector<Source> sources;
        // The stop was pressed while the sources were read: nothing was stored.
        bool stopped = false;
        // The sources the run set out to read.
        std::size_t planned = 0;
        std::size_t read() const;
        std::size_t added() const;
        std::size_t alreadyStored() const;
        std::vector<Source> refused() const;
        std::size_t payoutsStored() const;
        std::vector<std::string> payoutProblems() const;
        // The days of all sources stored without their second draw.
        std::vector<int> withoutSecondDraw() const;
        // What the payout store itself said, naming it.
        std::vector<std::string> storeProblems;
    };

    // Told after each source read; answers false to stop the import.
    class Progress {
    public:
        virtual ~Progress() = default;
        virtual bool advance(std::size_t done, std::size_t total, const std::string& source) = 0;
    };

    // A file whose name ends in ".zip" (in any case) is read as an archive.
    static bool isZip(const std::filesystem::path& file);

    // Imports `files` in order. Throws quellmar::IoError only when the draw
    // file itself cannot be changed; then nothing of the run is stored.
    static Summary run(const DrawFile& drawFile, const std::vector<std::filesystem::path>& files,
                       Progress* progress = nullptr);

private:
    // All payouts of the run in one transaction, after the draws are stored.
    static void storePayouts(const DrawFile& drawFile, const std::vector<DrawPayouts>& payouts,
                             Summary& summary);
};

} // namespace numora
