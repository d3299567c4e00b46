/*
 * Builds the main window's second-draw controls and keeps them in step with the slip and the shown
 * draw. The build methods create the widgets with the given parent, which owns them; this class
 * keeps only raw pointers. They must run before the show methods have any effect. showSlip does
 * nothing until both the option and the price exist, and statisticsCountSecondDraws is false
 * before its box is built. Parts holds a reference to the slip, which must outlive this object.
 */
#include "numora/shell/ui/SecondDrawWidgets.h"

#include "numora/analysis/SlipPrice.h"
#include "numora/shell/ui/LanguageWalk.h"
#include "numora/shell/ui/SecondDrawCheckBox.h"
#include "numora/shell/ui/SecondDrawTexts.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>

namespace numora {

SecondDrawWidgets::SecondDrawWidgets(Parts parts) : parts_(std::move(parts)) {}

void SecondDrawWidgets::buildSlipOption(QWidget& parent, QBoxLayout& row) {
    // QT_TRANSLATE_NOOP marks the German hint for translation and passes it on unchanged; the box
    // translates it itself.
    slipOption_ = new SecondDrawCheckBox(
        "ZweiteZiehungBox",
        QT_TRANSLATE_NOOP("SecondDrawCheckBox",
                          "Jede Reihe spielt auch die zweite Ziehung (ab 04.11.2019, 0,80 € je "
                          "Reihe)"),
        &parent);
    row.addWidget(slipOption_);
    // The box is the connection's context, so the connection ends with the box. A toggle writes
    // the option into the slip before optionChanged runs.
    QObject::connect(slipOption_, &QCheckBox::toggled, slipOption_, [this](bool plays) {
        parts_.slip.setPlaysSecondDraw(plays);
        parts_.optionChanged();
    });
}

void SecondDrawWidgets::buildPrice(QWidget& parent, QBoxLayout& row) {
    price_ = new QLabel(&parent);
    price_->setObjectName("ZweiteZiehungPreis");
    price_->setTextFormat(Qt::PlainText);
    price_->setProperty(LanguageWalk::kQtTranslatedProperty, true);
    // It takes the room the row has left and never widens the window; the
    // rows and a row's price are in its tooltip.
    price_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.addWidget(price_, 1);
}

void SecondDrawWidgets::buildStatisticsChoice(QWidget& parent, QBoxLayout& row) {
    statisticsChoice_ = new SecondDrawCheckBox(
        "ZweiteZiehungStatistik",
        QT_TRANSLATE_NOOP("SecondDrawCheckBox", "Die Statistiken der Zahlen über die Zahlen des "
                                                "2nd tirage statt über die der Hauptziehung"),
        &parent);
    row.addWidget(statisticsChoice_);
}

QLabel* SecondDrawWidgets::addDrawLine(QWidget& parent) {
    auto* label = new QLabel(&parent);
    // The lines are numbered from 1 in the order they are added.
    label->setObjectName(QString("ZweiteZiehungZeile%1").arg(drawLines_.size() + 1));
    label->setTextFormat(Qt::PlainText);
    label->setProperty(LanguageWalk::kQtTranslatedProperty, true);
    // Hidden until showDraw finds a second draw.
    label->hide();
    drawLines_.push_back(label);
    return label;
}

// Every line gets the same text. No payouts, or payouts without a second draw, hide them all.
void SecondDrawWidgets::showDraw(const DrawPayouts* payouts) {
    const bool shown = payouts && payouts->second;
    const QString text = shown ? SecondDrawTexts::drawLine(*payouts->second) : QString();
    for (QLabel* line : drawLines_) {
        line->setText(text);
        line->setVisible(shown);
    }
}

void SecondDrawWidgets::showSlip(int day) {
    if (!slipOption_ || !price_)
        return;
    // Without the blocker, setChecked would fire toggled, writing the value back into the slip and
    // calling optionChanged during a refresh.
    const QSignalBlocker blocker(slipOption_);
    slipOption_->setChecked(parts_.slip.playsSecondDraw());
    const int rows = SlipPrice::rows(parts_.slip);
    const std::int64_t rowCents = SlipPrice::rowCents(parts_.slip, day);
    // The label holds only the total; the tooltip holds the full "rows × price = total" form.
    price_->setText(SecondDrawTexts::priceTotal(rows, rowCents));
    price_->setToolTip(SecondDrawTexts::price(rows, rowCents));
}

// False until the statistics box exists.
bool SecondDrawWidgets::statisticsCountSecondDraws() const {
    return statisticsChoice_ && statisticsChoice_->isChecked();
}

} // namespace numora
