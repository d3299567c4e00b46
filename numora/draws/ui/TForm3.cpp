/*
 * A modal dialog for one draw. The constructor builds the date picker and spin boxes. edit() loads
 * a draw through showDraw, runs the dialog, and on OK reads it back through enteredDraw. shown_
 * keeps the draw it was given, so fields without a readable control pass through unchanged.
 * BitBtn2Click stands between OK and accept.
 */
#include "numora/draws/ui/TForm3.h"

#include "numora/draws/ui/DayCountDate.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace numora {

namespace {

// This only marks the text for translation; it is translated where it is used, and %1 becomes the
// repeated number.
const char* const kNumberTwice =
    QT_TRANSLATE_NOOP("TForm3", "Die Zahl %1 ist zweimal eingegeben. Eine Ziehung hat fünf "
                                "verschiedene Zahlen; bitte korrigieren Sie die Eingabe.");

} // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName("Form3");
    setWindowTitle("Zahlen der Ziehung eingeben");
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->setDisplayFormat("dd.MM.yyyy");
    DateTimePicker1->setCalendarPopup(true);
    // names and edits pair with numbers_ by index, so all three must keep five entries.
    const char* const names[] = {"UpDown1", "UpDown2", "UpDown3", "UpDown4", "UpDown5"};
    const char* const edits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        numbers_[i] = addUpDown(names[i], edits[i], 1, 49);
    // UpDown7 is the only visible chance control, limited to 1..10.
    UpDown7 = addUpDown("UpDown7", "Edit7", 1, 10);
    // Frei13 and Frei15 ride along unseen, as they always did.
    UpDown6 = addUpDown("UpDown6", "Edit6", 1, 49);
    // UpDown8 accepts 0..11, and UpDown6 accepts 1..49; both are hidden, and showDraw still fills
    // them.
    UpDown8 = addUpDown("UpDown8", "Edit8", 0, 11);
    UpDown6->hide();
    UpDown8->hide();
    buildLayout();
}

QSpinBox* TForm3::addUpDown(const char* name, const char* editName, int minimum, int maximum) {
    auto* upDown = new QSpinBox(this);
    upDown->setObjectName(name);
    upDown->setProperty("associatedEdit", editName);
    upDown->setRange(minimum, maximum);
    upDown->setAlignment(Qt::AlignRight);
    return upDown;
}

void TForm3::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DateTimePicker1, 0, Qt::AlignLeft);
    auto* numbers = new QHBoxLayout;
    for (QSpinBox* number : numbers_)
        numbers->addWidget(number);
    auto* chanceLabel = new QLabel("n°:", this);
    chanceLabel->setObjectName("Label1");
    numbers->addWidget(chanceLabel);
    numbers->addWidget(UpDown7);
    // Label2 is a hidden child of the dialog and is kept out of the layouts.
    auto* hiddenLabel = new QLabel("PP:", this);
    hiddenLabel->setObjectName("Label2");
    hiddenLabel->hide();
    layout->addLayout(numbers);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BitBtn2");
    // As the default button, OK is also triggered by Enter, so Enter runs the duplicate check too.
    ok->setDefault(true);
    auto* abort = new QPushButton("Abbrechen", this);
    abort->setObjectName("BitBtn1");
    buttons->addWidget(ok);
    buttons->addWidget(abort);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    // Abbrechen rejects directly, so edit() returns nothing and no check runs.
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm3::BitBtn2Click() {
    // A draw holds five different numbers; one stored twice would be counted
    // twice by every statistic.
    if (const std::optional<int> twice = enteredDraw().repeatedNumber()) {
        // accept is skipped, so the dialog stays open; the warning takes the dialog's own title.
        QMessageBox::warning(this, windowTitle(),
                             QCoreApplication::translate("TForm3", kNumberTwice).arg(*twice));
        return;
    }
    accept();
}

std::optional<TZiehung> TForm3::edit(const TZiehung& buffer, const QWidget* centreOn) {
    showDraw(buffer);
    // adjustSize has to come first, so that rect() has the final size when the centre is computed.
    adjustSize();
    // rect().center() of a 300x200 dialog is (149,99), so a frame centre of (500,400) puts the
    // dialog's top-left at (351,301).
    if (centreOn)
        move(centreOn->frameGeometry().center() - rect().center());
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The widgets still hold their values after exec returns, because the dialog is only hidden.
    return enteredDraw();
}

void TForm3::showDraw(const TZiehung& draw) {
    shown_ = draw;
    DateTimePicker1->setDate(DayCountDate::toQDate(draw.day()));
    // QSpinBox clamps to its range, so a stored number of 0 is shown, and later read back, as 1.
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        numbers_[i]->setValue(draw.Zahlen[i]);
    UpDown6->setValue(draw.Frei13);
    UpDown7->setValue(draw.Chance);
    UpDown8->setValue(draw.Frei15);
}

TZiehung TForm3::enteredDraw() const {
    // Starting from shown_ brings Frei13, Frei15 and every other field back as given; UpDown6 and
    // UpDown8 are never read.
    TZiehung draw = shown_;
    draw.Datum = DayCountDate::fromQDate(DateTimePicker1->date());
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        draw.Zahlen[i] = static_cast<std::uint8_t>(numbers_[i]->value());
    draw.Chance = static_cast<std::uint8_t>(UpDown7->value());
    // Sorting happens on every read, so the duplicate check and the returned draw both see the
    // numbers after sortNumbers.
    draw.sortNumbers();
    return draw;
}

} // namespace numora
