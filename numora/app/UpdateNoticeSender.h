#pragma once

#include "numora/app/FailureNoticeLimit.h"
#include "numora/app/UpdateNotice.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

namespace numora {

// Tells the desktop what an update brought: the newest new draw with the
// tip files' wins, or the failure (once a day for the same one). Without a
// notification service the same text goes to the error stream, so an
// unattended run leaves it in the journal.
class UpdateNoticeSender {
public:
    struct Parts {
        // Nothing: every notice goes to the error stream.
        quellmar::Notifier* notifier = nullptr;
        // Nothing: the German texts.
        const Wording* wording = nullptr;
        // Starts Numora on the draw of that day, when the user asks for it.
        std::function<void(int day)> openDraw;
    };

    UpdateNoticeSender(Parts parts, std::ostream& err, std::filesystem::path programmordner);

    void afterUpdate(const std::vector<TZiehung>& newDraws,
                     const std::vector<TipFileWins::Win>& wins, std::size_t tipFiles,
                     const std::vector<UpdateNotice::Failure>& failures, int today);

private:
    void send(const quellmar::Notice& notice, std::optional<int> openDay);
    const Wording& wording() const;

    Parts parts_;
    std::ostream& err_;
    FailureNoticeLimit limit_;
};

} // namespace numora
