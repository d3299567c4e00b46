/*
 * Builds the archive update's texts for the user from numbered lines of a MessageTable.
 * Wording::arg fills each line's placeholders in the order of the argument list. The controls
 * named in the texts are those passed in, by default the German window's.
 */
#include "numora/draws/ArchiveUpdateMessage.h"

#include "numora/draws/DayCount.h"

namespace numora {

namespace {

// Message table lines.
constexpr int kNotReadLine = 62;
constexpr int kNothingStoredLine = 63;
constexpr int kStaleLine = 64;
constexpr int kConflictLine = 65;
constexpr int kOneNewDrawLine = 66;
constexpr int kNewDrawsLine = 67;
constexpr int kNewestLine = 68;
constexpr int kNothingLoadedLine = 82;

} // namespace

std::string ArchiveUpdateMessage::failure(const ArchiveUpdate::Archive& archive,
                                          const MessageTable& m, const Controls& controls) {
    // Two lines joined by a newline: first the address and the problem, then the internet options
    // and import controls to turn to.
    return Wording::arg(m.Meldung(kNotReadLine), {archive.address, archive.problem}) + "\n" +
           Wording::arg(m.Meldung(kNothingStoredLine),
                        {controls.internetOptionen, controls.importieren});
}

std::string ArchiveUpdateMessage::nothingLoaded(const ArchiveUpdate::Archive& failed,
                                                const MessageTable& m, const Controls& controls) {
    return Wording::arg(m.Meldung(kNothingLoadedLine),
                        {failed.problem, controls.internetOptionen, controls.importieren});
}

std::string ArchiveUpdateMessage::stale(const ArchiveUpdate::Archive& archive,
                                        const MessageTable& m, const Controls& controls) {
    // An archive without a newest day is shown with day 0 formatted.
    return Wording::arg(m.Meldung(kStaleLine),
                        {archive.address, DayCount::format(archive.newestDay.value_or(0)),
                         std::to_string(ArchiveUpdate::kStaleDays), controls.internetOptionen});
}

std::string ArchiveUpdateMessage::numbers(const TZiehung& draw) {
    std::string text;
    // Each of the five numbers is followed by a space, then "+ " and the chance number: numbers 3
    // 9 17 30 41 with chance 5 give "3 9 17 30 41 + 5". to_string prints the uint8_t as a number,
    // not as a character.
    for (std::uint8_t number : draw.Zahlen)
        text += std::to_string(number) + " ";
    return text + "+ " + std::to_string(draw.Chance);
}

std::string ArchiveUpdateMessage::conflict(const ArchiveUpdate::Conflict& conflict,
                                           const MessageTable& m) {
    return Wording::arg(m.Meldung(kConflictLine),
                        {DayCount::format(conflict.stored.day()), numbers(conflict.stored),
                         numbers(conflict.archived)});
}

std::string ArchiveUpdateMessage::done(std::size_t newDraws, std::optional<int> newestDay,
                                       const std::array<std::string, 7>& weekdayNames,
                                       const MessageTable& m) {
    // Exactly one new draw takes its own uncounted line; zero and two or more take the counted
    // line, so 0 gives the count "0".
    std::string text = newDraws == 1
                           ? m.Meldung(kOneNewDrawLine)
                           : Wording::arg(m.Meldung(kNewDrawsLine), {std::to_string(newDraws)});
    // The newest part is added only when a day is given; its weekday indexes weekdayNames, Sunday
    // first, through DayCount::weekday.
    if (newestDay)
        text += Wording::arg(m.Meldung(kNewestLine),
                             {weekdayNames[static_cast<std::size_t>(DayCount::weekday(*newestDay))],
                              DayCount::formatShort(*newestDay)});
    return text;
}

} // namespace numora
