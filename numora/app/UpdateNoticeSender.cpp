/*
 * Sends the notices that follow an update. Failures come first: their text key and today go to
 * FailureNoticeLimit::admit, and a run with no failure clears that limit instead. Then comes the
 * notice of new draws, whose buttons can open Numora on the newest new draw. Each notice goes to
 * the notifier when one is set and it accepts the notice; otherwise its text is written to the
 * error stream.
 */
#include "numora/app/UpdateNoticeSender.h"

#include <ostream>

namespace numora {

UpdateNoticeSender::UpdateNoticeSender(Parts parts, std::ostream& err,
                                       std::filesystem::path programmordner)
    : parts_(std::move(parts)), err_(err), limit_(std::move(programmordner)) {}

const Wording& UpdateNoticeSender::wording() const {
    static const Wording german;
    return parts_.wording ? *parts_.wording : german;
}

void UpdateNoticeSender::afterUpdate(const std::vector<TZiehung>& newDraws,
                                     const std::vector<TipFileWins::Win>& wins,
                                     std::size_t tipFiles,
                                     const std::vector<UpdateNotice::Failure>& failures,
                                     int today) {
    if (failures.empty()) {
        // Only a run with no failure at all clears the limit; a failing run leaves it for admit to
        // decide.
        limit_.clear();
    } else {
        std::string failure;
        for (const UpdateNotice::Failure& each : failures)
            failure += each.address + "\t" + each.reason + "\n";
        // The key is every failure as address, tab, reason, newline, in the given order, so the
        // same failures in the same order give the same key.
        if (limit_.admit(failure, today))
            send(UpdateNotice::forFailures(failures, wording()), std::nullopt);
    }
    // The failure notice carries no day to open. newest is asked only when forNewDraws returned a
    // notice, which means some draw is new, because newest needs a non-empty list.
    if (const auto notice = UpdateNotice::forNewDraws(newDraws, wins, tipFiles, wording()))
        send(*notice, UpdateNotice::newest(newDraws).day());
}

void UpdateNoticeSender::send(const quellmar::Notice& notice, std::optional<int> openDay) {
    const auto chosen = [this, openDay](const std::string& key) {
        // Both the button and a click on the notice body open the draw, but only when a day was
        // given and openDraw is set.
        const bool open = key == UpdateNotice::kOpenAction || key == UpdateNotice::kClickAction;
        if (open && openDay && parts_.openDraw)
            parts_.openDraw(*openDay);
    };
    // When there is no notifier or show returns false, the same notice is written as text to err_.
    if (!parts_.notifier || !parts_.notifier->show(notice, chosen))
        err_ << UpdateNotice::asText(notice);
}

} // namespace numora
