/*
 * Keeps the main window's current draw, its position in the file and its label texts, and changes
 * them only through show and showNothing. ziehungWaehlen reads the draw file record by record.
 * previous and next read the whole file and step from the stored position. manualEntry and
 * deleteCurrent change the file through DrawFile and then choose again with ziehungWaehlen.
 */
#include "numora/draws/DrawDisplay.h"

#include "numora/draws/DayCount.h"
#include "numora/texts/MessageTable.h"

namespace numora {

namespace {

constexpr int kCrossSumLine = 43;

} // namespace

DrawDisplay::DrawDisplay(const DrawFile& file, const MessageTable& messages)
    : file_(file), messages_(messages) {}

DrawDisplay::Outcome DrawDisplay::ziehungWaehlen(int day) {
    // A missing file is created and nothing else changes: the current draw and the labels stay as
    // they were.
    if (!file_.exists()) {
        file_.createIfMissing();
        return Outcome::FileMissing;
    }
    // Read from the start until a draw on or after the date; without one the
    // record read last, the newest draw, is taken.
    DrawFileReader reader(file_.path());
    std::optional<TZiehung> lastRead;
    int position = -1;
    bool found = false;
    while (std::optional<TZiehung> draw = reader.next()) {
        ++position;
        lastRead = draw;
        if (draw->Datum >= day) {
            found = true;
            break;
        }
    }
    if (!lastRead)
        return showNothing();
    // Reading one more record tells whether the found draw is the file's last. With days 100, 102
    // and 105, day 103 finds 105 at position 2 as LastRecord, and day 50 finds 100 as FirstRecord.
    const bool isLast = !found || !reader.next();
    const DrawLineForm form = isLast          ? DrawLineForm::LastRecord
                              : position == 0 ? DrawLineForm::FirstRecord
                                              : DrawLineForm::LaterRecord;
    show(*lastRead, position, form);
    return Outcome::Shown;
}

DrawDisplay::Outcome DrawDisplay::previous() {
    const std::vector<TZiehung> draws = file_.readAll();
    if (draws.empty())
        return showNothing();
    const int target = std::max(0, index_ - 1);
    // Both bounds matter because the file may have shrunk since the position was stored.
    const int position = std::min(target, static_cast<int>(draws.size()) - 1);
    show(draws[static_cast<std::size_t>(position)], position, DrawLineForm::Stepped);
    return Outcome::Shown;
}

DrawDisplay::Outcome DrawDisplay::next() {
    const std::vector<TZiehung> draws = file_.readAll();
    if (draws.empty())
        return showNothing();
    const int position = std::min(index_ + 1, static_cast<int>(draws.size()) - 1);
    show(draws[static_cast<std::size_t>(position)], position, DrawLineForm::Stepped);
    return Outcome::Shown;
}

DrawDisplay::Outcome DrawDisplay::manualEntry(const EntryDialog& dialog) {
    // The buffer starts at the earliest selectable date with zero values, then
    // holds the draw of exactly the picker's date, or else the newest draw.
    TZiehung buffer;
    buffer.Datum = DayCount::kEarliestSelectable;
    {
        DrawFileReader reader(file_.path());
        for (auto draw = reader.next(); draw;
             draw = buffer.day() == pickerDay_ ? std::nullopt : reader.next())
            buffer = *draw;
    }
    const int found = buffer.day();
    if (std::optional<TZiehung> edited = dialog(buffer))
        file_.storeEntry(*edited);
    // This is set whether the dialog was confirmed or aborted, so the draw that was found is
    // chosen again either way.
    pickerDay_ = found;
    return ziehungWaehlen(found);
}

DrawDisplay::Outcome DrawDisplay::deleteCurrent() {
    // Without a current draw nothing is removed and only the choice is repeated.
    if (hasCurrent_)
        file_.removeDay(current_.day());
    return ziehungWaehlen(pickerDay_);
}

std::string DrawDisplay::drawLine(const TZiehung& draw, DrawLineForm form) const {
    const int day = draw.day();
    std::string line = weekdayNames_[static_cast<std::size_t>(DayCount::weekday(day))] + " " +
                       DayCount::formatShort(day);
    // The forms differ only in spacing: three spaces after the date for the first record and for
    // downloaded draws, and a wider "n°:" for the last, stepped and downloaded forms.
    const bool wideGap = form == DrawLineForm::FirstRecord || form == DrawLineForm::Downloaded;
    line += wideGap ? "   " : "  ";
    for (std::uint8_t number : draw.Zahlen)
        line += "  " + std::to_string(number);
    const bool wideChance = form == DrawLineForm::LastRecord || form == DrawLineForm::Stepped ||
                            form == DrawLineForm::Downloaded;
    line += (wideChance ? "   n°: " : " n°:") + std::to_string(draw.Chance);
    return line;
}

std::string DrawDisplay::crossSumLine(const TZiehung& draw, DrawLineForm form) const {
    int sum = draw.crossSum();
    // The first record's cross sum leaves out Frei13; every other form adds it.
    if (form != DrawLineForm::FirstRecord)
        sum += draw.Frei13;
    return messages_.Meldung(kCrossSumLine) + ": " + std::to_string(sum);
}

DrawDisplay::Outcome DrawDisplay::showNothing() {
    hasCurrent_ = false;
    // The current draw's values and the picker's date are kept; only hasCurrent_ marks that
    // nothing is shown.
    index_ = 0;
    label29_.clear();
    shown_.reset();
    return Outcome::NothingShown;
}

void DrawDisplay::show(const TZiehung& draw, int index, DrawLineForm form) {
    current_.load(draw);
    hasCurrent_ = true;
    index_ = index;
    // The picker follows the shown draw, so deleteCurrent and manualEntry then work on that draw's
    // date.
    pickerDay_ = draw.day();
    label29_ = drawLine(draw, form);
    shown_ = {draw, form};
}

void DrawDisplay::setWeekdayNames(const std::array<std::string, 7>& names) {
    weekdayNames_ = names;
    if (shown_)
        label29_ = drawLine(shown_->first, shown_->second);
}

std::string DrawDisplay::label13() const {
    return shown_ ? crossSumLine(shown_->first, shown_->second) : std::string();
}

} // namespace numora
