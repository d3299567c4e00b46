#pragma once

#include "numora/draws/TZiehung.h"

#include <QDialog>
#include <array>
#include <optional>

class QDateEdit;
class QSpinBox;

namespace numora {

// "Zahlen der Ziehung eingeben": the manual entry of one draw. It shows the
// draw it is given and returns it with the user's date, numbers and chance.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    // Shows `buffer`, runs the dialog modally, and returns the edited draw on
    // OK and nothing on abort. `centreOn` is the window it opens over.
    std::optional<TZiehung> edit(const TZiehung& buffer, const QWidget* centreOn);

    void showDraw(const TZiehung& draw);
    // The shown draw with the dialog's date and values; what the dialog cannot
    // edit is carried through from the draw it was given.
    TZiehung enteredDraw() const;

    // OK: a draw with a number twice is refused with a message, and the
    // dialog stays open with what was entered.
    void BitBtn2Click();

private:
    QSpinBox* addUpDown(const char* name, const char* editName, int minimum, int maximum);
    void buildLayout();

    TZiehung shown_;
    QDateEdit* DateTimePicker1;
    std::array<QSpinBox*, 5> numbers_{};
    QSpinBox* UpDown6;
    QSpinBox* UpDown7;
    QSpinBox* UpDown8;
};

} // namespace numora
