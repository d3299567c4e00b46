#pragma once

#include "numora/draws/TZiehung.h"
#include "numora/slip/TipFileWins.h"
#include "numora/texts/Wording.h"
#include "platform/notify/Notifier.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace numora {

// The desktop notice after an update: the newest new draw, then what the tip
// files made for the new draws won, one line per file; or why the update
// failed.
class UpdateNotice {
public:
    // The key of the button that opens Numora on the newest new draw, and
    // the key a click on the notice itself gives.
    static constexpr const char* kOpenAction = "open";
    static constexpr const char* kClickAction = "default";

    struct Failure {
        std::string address;
        std::string reason;
        // An archive that was read but ends with the draw of this day, long
        // ago: the operator may have moved it, and no update brings more.
        std::optional<int> endsOn;
    };

    // Nothing when no draw is new. `tipFiles` is how many files were checked.
    static std::optional<quellmar::Notice> forNewDraws(const std::vector<TZiehung>& newDraws,
                                                       const std::vector<TipFileWins::Win>& wins,
                                                       std::size_t tipFiles,
                                                       const Wording& wording);
    static quellmar::Notice forFailures(const std::vector<Failure>& failures,
                                        const Wording& wording);
    // The newest of `newDraws`; they must not be empty.
    static const TZiehung& newest(const std::vector<TZiehung>& newDraws);
    // The notice as one block of text, for a terminal or the journal.
    static std::string asText(const quellmar::Notice& notice);

private:
    static std::string summary(const std::vector<TZiehung>& newDraws, const Wording& wording);
    static std::string winLines(const std::vector<TipFileWins::Win>& wins, std::size_t tipFiles,
                                const Wording& wording);
    static std::string rowText(const TipFileWins::Win& win, const Wording& wording);
    static std::string weekday(int day, const Wording& wording);
    static std::string failureLine(const Failure& failure, const Wording& wording);
};

} // namespace numora
