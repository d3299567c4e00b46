#pragma once

#include "numora/draws/AktuelleZiehung.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/DrawLineForm.h"
#include "numora/draws/TZiehung.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace numora {

class MessageTable;

// The current draw of the main window: which draw it is, its position in the
// draw file, and the texts that show it (Label29, copied to Label35, and
// Label13). The caller runs the slip check after each choice.
class DrawDisplay {
public:
    enum class Outcome {
        Shown,        // a draw is current and shown
        NothingShown, // the draw file is empty
        FileMissing,  // there was no draw file; it has been created empty
    };

    // The dialog of the manual entry: gets the buffer, returns the edited draw
    // on OK and nothing on abort.
    using EntryDialog = std::function<std::optional<TZiehung>(const TZiehung&)>;

    DrawDisplay(const DrawFile& file, const MessageTable& messages);

    // ZiehungWaehlen: the first draw on or after `day`, else the newest draw.
    Outcome ziehungWaehlen(int day);
    // The draw before / after the current one; the first and the newest stay.
    Outcome previous();
    Outcome next();
    // Opens `dialog` with the draw of the picker's date (or the newest draw),
    // stores what it returns, then chooses the draw of the date that was found.
    Outcome manualEntry(const EntryDialog& dialog);
    // Removes every record of the current draw's date without a question and
    // chooses the draw of the picker's date again.
    Outcome deleteCurrent();

    bool hasCurrent() const { return hasCurrent_; }
    const AktuelleZiehung& aktuelleZiehung() const { return current_; }
    // Statistics and scans load draw after draw into the current draw to
    // compare the slip with it; the position and the texts stay.
    void loadAktuelleZiehung(const TZiehung& draw) { current_.load(draw); }
    int aktuellerIndex() const { return index_; }
    // The date of DateTimePicker1.
    int pickerDay() const { return pickerDay_; }
    void setPickerDay(int day) { pickerDay_ = day; }

    const std::string& label29() const { return label29_; }
    // In the message table's language of the moment, so that a language
    // chosen later shows at once.
    std::string label13() const;

    // Abbreviated weekday names, Sunday first; the locale's, German by default.
    // The draw shown is named with them at once.
    void setWeekdayNames(const std::array<std::string, 7>& names);
    std::string drawLine(const TZiehung& draw, DrawLineForm form) const;
    std::string crossSumLine(const TZiehung& draw, DrawLineForm form) const;

private:
    void show(const TZiehung& draw, int index, DrawLineForm form);
    // No draw is current: the file holds none.
    Outcome showNothing();

    const DrawFile& file_;
    const MessageTable& messages_;
    AktuelleZiehung current_;
    bool hasCurrent_ = false;
    int index_ = 0;
    int pickerDay_ = 39727; // the earliest selectable date, 6 October 2008
    std::string label29_;
    // The draw of the labels and its form; none when nothing is shown.
    std::optional<std::pair<TZiehung, DrawLineForm>> shown_;
    std::array<std::string, 7> weekdayNames_ = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
};

} // namespace numora
