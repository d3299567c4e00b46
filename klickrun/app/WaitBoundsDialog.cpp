/*
 * Edits the three wait bounds as seconds in German-formatted spin boxes. setBounds keeps the whole
 * WaitBounds and shows its three durations. bounds returns that kept copy with only the three
 * durations replaced by the boxes' values, so whatever else WaitBounds holds passes through
 * unchanged from the last setBounds.
 */
#include "klickrun/app/WaitBoundsDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace klickrun {

namespace {

// Upper limit of each box: one day in seconds.
constexpr double kLongestSeconds = 86400.0;

double seconds(std::chrono::milliseconds duration) {
    return static_cast<double>(duration.count()) / 1000.0;
}

std::chrono::milliseconds milliseconds(double seconds) {
    // Rounds to the nearest millisecond by adding 0.5 and truncating. 1.5 s gives 1500.5, cut to
    // 1500 ms, and 0.0004 s gives 0 ms. The boxes never go below 0, so truncation here always
    // rounds the right way.
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0 + 0.5));
}

} // namespace

WaitBoundsDialog::WaitBoundsDialog(QWidget* parent)
    : QDialog(parent), settle_(secondsBox("WartegrenzeRuhe")),
      element_(secondsBox("WartegrenzeElement")), pageLoad_(secondsBox("WartegrenzeLaden")) {
    setObjectName("WaitBoundsDialog");
    setWindowTitle("Wartegrenzen");
    auto* explanation = new QLabel(
        "Vor jeder Zeile, die eine Seite liest oder bedient, wartet das Script, bis die Seite "
        "ruht, und auf Formulare und Elemente, die noch fehlen. 0 schaltet ein Warten ab; "
        "WARTEGRENZE:Ruhe,Element,Laden ändert die Grenzen für den Rest eines Scripts.");
    explanation->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow("Seite ruhig, höchstens:", settle_);
    form->addRow("Formular oder Element, höchstens:", element_);
    form->addRow("Seite laden, höchstens:", pageLoad_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText("Abbrechen");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

QDoubleSpinBox* WaitBoundsDialog::secondsBox(const char* name) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    // The German locale shows and accepts a decimal comma, as in 2,5 s.
    box->setLocale(QLocale(QLocale::German, QLocale::Germany));
    box->setRange(0.0, kLongestSeconds);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(" s");
    // At the minimum, 0, the box shows "aus" instead of a number, matching 0 as the value that
    // turns a wait off.
    box->setSpecialValueText("aus");
    return box;
}

void WaitBoundsDialog::setBounds(const WaitBounds& bounds) {
    kept_ = bounds;
    settle_->setValue(seconds(bounds.settle));
    element_->setValue(seconds(bounds.element));
    pageLoad_->setValue(seconds(bounds.pageLoad));
}

WaitBounds WaitBoundsDialog::bounds() const {
    WaitBounds bounds = kept_;
    bounds.settle = milliseconds(settle_->value());
    bounds.element = milliseconds(element_->value());
    bounds.pageLoad = milliseconds(pageLoad_->value());
    return bounds;
}

} // namespace klickrun
